-- Every wheel table after a cut and after 3 s in the background, at each phase of a round (betting, the draw,
-- the result): the server's table. A stake laid while betting is open is the server's; a win drawn while the
-- player was away reaches the chips as soon as the server pays it, not only at the next round; nothing of the
-- phase left stays on screen; and the next round plays.
-- shares: 2
local steps = require "games.wheels.steps"

sign_in_as_guest()
for _, name in ipairs(share_of(steps.ORDER)) do steps.sweep(steps.TABLES[name]) end
