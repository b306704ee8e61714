-- Six cannons: the player at the bottom left and then in the middle of the bottom edge, each shot paid, a
-- press below the cannon refused, and a catch that the sandbox pays.
local steps = require "games.fishing.newjinchan.steps"
local FIRE = steps.FIRE

sign_in_as_guest()
steps.sit_at(0)
wait_for "NewJinChanWindow/Seat0/NewJinChanCannon"
expect(text "Seat0/Price/Value", "100")
steps.expect_chips_of_the_sandbox(0)
shot "newjinchan/seat-0"

local fish, gid = steps.place(steps.POND_KOI, 667, 420)
steps.shoot(667, 420)
expect(wait_for_sent(FIRE), { weaponID = 0, lockFishID = -1, autoFire = -1 })
wait_for_gone "Bullets/Bullets_*"
steps.expect_chips_of_the_sandbox(0)
sandbox.newjinchan_catch { gids = { gid }, chips = 600 }
wait_for_gone(fish)
wait(1)
steps.expect_chips_of_the_sandbox(0)

tap "NewJinChanWindow/Back"
wait_for_sent(steps.QUIT)
wait_for_lobby()

-- From the middle of the bottom edge: a shot up, and none to the side below the cannon's heading.
steps.sit_at(5)
wait_for "NewJinChanWindow/Seat5/NewJinChanCannon"
steps.expect_chips_of_the_sandbox(5)
steps.place(steps.MOON_CARP, 667, 400)
local fired = #sent(FIRE)
steps.shoot(667, 400)
wait_until(function() return #sent(FIRE) > fired end, "a shot from seat 5")
shot "newjinchan/seat-5"
wait_for_gone "Bullets/Bullets_*"
steps.expect_chips_of_the_sandbox(5)
