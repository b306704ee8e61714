-- The one-line machine under way: a spin whose reply is lost with the connection, asked for again with
-- its id; free spins left when the room is entered again; a refused spin; a refused entry, which goes
-- back to the lobby once its words have been read.
local steps = require "games.slots.steps"
local grid = steps.grid
local W = steps.use(steps.ONE_LINE)
local ROOM = "OLSLOTO_COMMON"
local LOSE = grid({ 1, 2, 3 }, { 4, 5, 6 }, { 7, 8, 9 })

sandbox.olslots_house { quiet = true }
steps.sit_down(steps.ONE_LINE.room)

sandbox.olslots { room = ROOM, grid = grid({ 5, 6, 7 }, { 4, 4, 4 }, { 8, 9, 3 }) }
sandbox.olslots_refuse { lose_reply = true }
local request = steps.spin()
wait(0.5)
cut "OneLineSlots"
wait_until(function() return #sent(steps.SPIN) >= 2 end, "the spin sent again", 30)
expect(sent(steps.SPIN)[2].iSpinID, request.iSpinID)
wait_for_text(W .. "/Bottom/Controls/Win/Value", "5.00", 20)
steps.wait_for_idle(20)
wait_for_text(steps.CHIPS, steps.shown_chips(steps.chips_of_the_sandbox()))

sandbox.olslots { room = ROOM, grid = grid({ 1, 2, 3 }, { 10, 10, 10 }, { 4, 5, 6 }) }
for _ = 1, 10 do sandbox.olslots { room = ROOM, grid = LOSE } end
steps.spin()
wait_until(function() return #sent(steps.SPIN) >= 4 end, "the first free spin", 20)
cut "OneLineSlots"
wait_until(function() return shown(W .. "/Bottom/Controls/Spin/Free") and steps.machine():Idle() end,
           "the free spins left, after the room answered again", 30)
shot "slots/one-line-free-left"
tap(W .. "/Bottom/Controls/Spin/Free")
wait_until(function()
  return not shown(W .. "/Bottom/Controls/Spin/Free") and steps.machine():Idle()
end, "the free spins played", 120)
wait_for_text(steps.CHIPS, steps.shown_chips(steps.chips_of_the_sandbox()))

local spins = #sent(steps.SPIN)
sandbox.olslots_refuse { spin = 10321 }
steps.spin()
steps.wait_for_idle(15)
expect(#sent(steps.SPIN), spins + 1)
wait_for_text(steps.CHIPS, steps.shown_chips(steps.chips_of_the_sandbox()))

sandbox.olslots_refuse { enter = true }
tap(W .. "/Top/Back")
wait_until(function() return scene() == "Lobby_Scene" end, "the lobby", 15)
steps.tap_room_tile(steps.ONE_LINE.room)
wait_until(function() return scene() == steps.SCENE end, "the machine's scene", 30)
wait_until(function() return scene() == "Lobby_Scene" end, "back in the lobby", 30)
