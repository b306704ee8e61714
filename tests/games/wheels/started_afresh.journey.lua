-- Every wheel table with the client started afresh as the draw and as the result are told, the player's stake
-- in the round: back at the table, the stake that the room names is the seat's stake in the round. Nothing says
-- that the seat waits for the next round beside it, its result shows and its win reaches the chips, and the
-- next round plays.
local steps = require "games.wheels.steps"

sign_in_as_guest()
for _, name in ipairs(steps.ORDER) do steps.sweep(steps.TABLES[name], { "restart" }, { "draw", "result" }) end
