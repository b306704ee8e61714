-- Where things lie on the baccarat table, in design units from the middle of the screen, y up. The felt's
-- pictures, the window and the cards share these. An area's name and total stand at its top and its odds at
-- its foot; its chips lie in the bed between them (`bedTop` and `bedFoot` from its edges), taking the place
-- that the flying chips draw for a baccarat bet.
local layout = {}

-- By area: 1 the banker, 2 the player, 3 a tie, 4 the banker's pair, 5 the player's pair. The pairs stand low
-- enough that the frame that lights one, glow and all, keeps clear of the road above the player's pair.
layout.areas = {
  { at = { 172, -85 }, size = { 196, 200 } },
  { at = { -172, -85 }, size = { 196, 200 } },
  { at = { 0, -85 }, size = { 132, 200 } },
  { at = { 340, 28 }, size = { 136, 150 } },
  { at = { -340, 28 }, size = { 136, 150 } },
}
layout.bedTop, layout.bedFoot = 66, 24
layout.seatX, layout.seatYs = 560, { 178, 60, -58, -176 }
layout.dealer = { 0, 300 }
-- The cards: each side's dealt places, the squeeze's, and where they rest face up.
layout.shoe = { 330, 250 }
layout.playerCards = { { -150, 170 }, { -90, 170 }, { -30, 170 } }
layout.bankerCards = { { 30, 170 }, { 90, 170 }, { 150, 170 } }
layout.squeeze = { { -95, 40 }, { 95, 40 }, { 0, 40 } }  -- the viewer's own side, large
layout.otherSide = { { -60, 215 }, { 0, 215 }, { 60, 215 } }  -- the other side, small
layout.picker = { -165, -55, 55, 165 }
layout.pickerY = -302

return layout
