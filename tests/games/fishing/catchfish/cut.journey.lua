-- A cut connection: the client joins again, the sea comes back once, and the chips still agree; then a trip to
-- the background.
local steps = require "games.fishing.catchfish.steps"

sandbox.catchfish { calm = true, luck = 0, seat = 0 }
steps.sit_down(1)
local fish = steps.place(steps.PUFFER, 400, 640)
steps.shoot(399, 600)
wait_for_gone "Bullets/Bullets_*"
local joins = #sent "MSGID_CATCHFISH_JOIN_ROOM_REQ"
cut "CatchFish"
wait_until(function() return #sent "MSGID_CATCHFISH_JOIN_ROOM_REQ" > joins end, "a second join", 15)
wait(1)
expect(count "Fishes/*_*", 1)
expect(count "CatchFish/Seat*/Player", 3)
expect(text "Seat0/Player/Chips", tostring(sandbox.account {}.chips))
sandbox.catchfish { luck = 10000 }
steps.shoot(399, 600)
wait_for_gone(fish, 3)
steps.expect_chips_of_the_sandbox()
shot "fishing/after-cut"

-- Sent to the background, the player is back in the lobby without asking the table.
local quits = #sent "MSGID_CATCHFISH_QUIT_ROOM_REQ"
background(2)
wait_for_lobby()
expect(#sent "MSGID_CATCHFISH_QUIT_ROOM_REQ", quits)
