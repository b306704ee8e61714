-- From the lobby through the game, in a sea where only what the journey places swims.
local steps = require "games.fishing.seaking.steps"
local place, shoot, FIRE = steps.place, steps.shoot, steps.FIRE

sign_in_as_guest()
sandbox.seaking { calm = true, luck = 0 }
local opening = sandbox.account {}.chips
enter_game "SeaKing"
expect(wait_for_sent "MSGID_CATCHFISH_JOIN_ROOM_REQ", { iRoomTypeId = 100002 })
wait_for "SeaKingWindow/Seat0/SeaKingCannon"
wait(0.5)
shot "seaking/seated"

local fish = place(steps.PUFFER, 400, 640)
tap_at(399, 600)
expect(wait_for_sent(FIRE), { weaponID = 0, lockFishID = -1 })
-- A shot in flight may still win something, so the table keeps the player.
tap "SeaKingWindow/Back"
steps.wait_for_toast "Switch auto-fire off and let your shots land before you leave."
expect(#sent "MSGID_CATCHFISH_QUIT_ROOM_REQ", 0)
wait_for_gone "Bullets/Bullets_*"
wait_for_text("Seat0/Player/Chips", tostring(opening - 100))
-- The server's bullet lands a little after the client's.
wait(0.5)

sandbox.seaking { luck = 10000 }
tap_at(399, 600)
wait_for "Catches/=800"
wait(0.3)
shot "seaking/catch"
wait_for_gone(fish)
steps.expect_chips_of_the_sandbox()

tap "SeaKingWindow/Back"
expect(wait_for_sent "MSGID_CATCHFISH_QUIT_ROOM_REQ", { iPlayerID = sandbox.account {}.id })
wait_for_lobby()
