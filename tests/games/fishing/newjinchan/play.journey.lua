-- From the lobby's tile into the lagoon: a shot from the bottom left whose reply sets the chips, a press
-- below the cannon refused, a catch that the sandbox pays, and the way back.
local steps = require "games.fishing.newjinchan.steps"
local FIRE = steps.FIRE

sign_in_as_guest()
steps.sit_at(0)
expect(wait_for_sent "MSGID_CATCHFISH_JOIN_ROOM_REQ", { iRoomTypeId = 690001 })
expect(text "Seat0/Price/Value", "100")
steps.expect_chips_of_the_sandbox()
shot "newjinchan/seated"

local fish, gid = steps.place(steps.POND_KOI, 667, 420)
steps.shoot(667, 420)
expect(wait_for_sent(FIRE), { weaponID = 0, lockFishID = -1, autoFire = -1 })
wait_for_gone "Bullets/Bullets_*"
steps.expect_chips_of_the_sandbox()

local before = #sent(FIRE)
steps.shoot(40, 40)
wait(0.5)
expect(#sent(FIRE), before)

sandbox.newjinchan_catch { gids = { gid }, chips = 600 }
wait_for_gone(fish)
wait(1)
steps.expect_chips_of_the_sandbox()

tap "NewJinChanWindow/Back"
expect(wait_for_sent(steps.QUIT), { iPlayerID = sandbox.account {}.id })
wait_for_lobby()
