-- The nine-line machine under way: a spin whose reply is lost with the connection, asked for again with
-- its id once the room has answered; then free spins won and not yet played, which are there when the room
-- is entered again.
local steps = require "games.slots.steps"
local grid = steps.grid
local W = steps.use(steps.NINE_LINE)
local ROOM = "OLSLOTO_NL"
local LOSE = grid({ 1, 2, 3 }, { 4, 5, 6 }, { 7, 1, 2 })

sandbox.olslots_house { quiet = true }
steps.sit_down(steps.NINE_LINE.room)

sandbox.olslots { room = ROOM, grid = grid({ 5, 3, 2 }, { 11, 1, 1 }, { 11, 4, 6 }) }
sandbox.olslots_refuse { lose_reply = true }
local request = steps.spin()
wait(0.5)
cut "OneLineSlots"
wait_until(function() return #sent(steps.SPIN) >= 2 end, "the spin sent again", 30)
expect(sent(steps.SPIN)[2].iSpinID, request.iSpinID)
steps.wait_past_level_up(W .. "/Machine/Show/TapLayer", 20)
steps.wait_for_idle(20)
wait_for_text(steps.CHIPS, steps.shown_chips(steps.chips_of_the_sandbox()))

sandbox.olslots { room = ROOM, grid = grid({ 10, 1, 10 }, { 2, 10, 3 }, { 4, 5, 6 }), free = 4 }
for _ = 1, 4 do sandbox.olslots { room = ROOM, grid = LOSE } end
steps.spin()
wait_for(W .. "/Machine/Show/RollPlate/Panel/Start", 15)
tap(W .. "/Machine/Show/RollPlate/Panel/Start")
wait_for("getFreeSpin/Card/Count", 20)
tap "getFreeSpin/Background"
wait_for_gone("getFreeSpin/Card", 5)
wait_until(function() return #sent(steps.SPIN) >= 4 end, "the first free spin", 20)
cut "OneLineSlots"
wait_until(function() return shown(W .. "/Bottom/Controls/Spin/Free") and steps.machine():Idle() end,
           "the free spins left, after the room answered again", 30)
expect(text(W .. "/Bottom/Controls/Spin/Free/Count"), "3")
tap(W .. "/Bottom/Controls/Spin/Free")
wait_until(function()
  return not shown(W .. "/Bottom/Controls/Spin/Free") and steps.machine():Idle()
end, "the free spins played", 90)
wait_for_text(steps.CHIPS, steps.shown_chips(steps.chips_of_the_sandbox()))
