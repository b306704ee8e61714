-- From a top seat the table is turned: the player sits at the bottom, and the sea and the others turn with it.
local steps = require "games.fishing.seaking.steps"
local FIRE = steps.FIRE

sign_in_as_guest()
sandbox.seaking { calm = true, luck = 0, seat = 1 }
enter_game "SeaKing"
-- The server's seat 1, at the top left, is shown at the bottom right.
wait_for "SeaKingWindow/Seat3/SeaKingCannon"
wait(0.5)

-- A fish at the server's top left swims at the bottom right of this screen.
local fish = steps.place(steps.PUFFER, 400, 640)
wait(0.3)
shot "seaking/top-seat"
tap_at(934, 160)
local shot_sent = wait_for_sent(FIRE)
-- The request is in the server's orientation: from the top left seat, downwards.
assert(shot_sent.bulletPointY > 600 and shot_sent.bulletPointX < 700, "the muzzle is the server's")
assert(shot_sent.angle > math.pi and shot_sent.angle < 2 * math.pi, "the shot goes down the server's sea")
wait_for_gone "Bullets/Bullets_*"
wait(0.5)
sandbox.seaking { luck = 10000 }
steps.shoot(934, 160)
wait_for "Catches/=800"
wait(0.3)
shot "seaking/top-seat-catch"
wait_for_gone(fish)
steps.expect_chips_of_the_sandbox(3)

-- The house players fire and lock in their places on the turned table.
sandbox.seaking { calm = false, luck = 0 }
wait(8)
shot "seaking/top-seat-house"
steps.expect_chips_of_the_sandbox(3)
