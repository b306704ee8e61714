-- Where the video poker machine's things lie, in design units from the middle of the screen, y up.
local layout = {}

layout.cards = { -440, -220, 0, 220, 440 }  -- the five cards' x
layout.cardsY = -10
layout.holdY = -128
layout.fire = { 0, 460 }                     -- where cards come from
layout.doubleCards = { -170, 170 }           -- double or nothing's two
layout.doubleY = -20

return layout
