-- Aim and hits on a 4:3 screen from a top seat, then a living sea in Chinese on a wide one.
local steps = require "games.fishing.catchfish.steps"

screen(1024, 768)
language(40)
sandbox.catchfish { calm = true, luck = 10000, seat = 2 }
steps.sit_down(2, 2)

-- Far from the middle, where a stretched point and a design point differ most.
local fish = steps.place(steps.PUFFER, 180, 170)
tap(fish)
local request = wait_for_sent(steps.FIRE)
local wanted = math.atan(170 - 693.91, 180 - 890.5) % (2 * math.pi)
assert(math.abs(request.angle - wanted) < 0.01, "the shot's angle is " .. request.angle)
local off_line = math.atan(request.bulletPointY - 693.91, request.bulletPointX - 890.5) % (2 * math.pi) - wanted
assert(math.abs(off_line) < 0.02, "the barrel points elsewhere")
wait_for("Bullets/Net1", 1.2)
wait_for_gone(fish, 2)
steps.expect_chips_of_the_sandbox(2)

sandbox.catchfish { calm = false, luck = 1 }
wait(9)
shot "fishing/sea-4x3"
screen(1600, 720)
tap "CatchFish/Help"
wait(0.5)
shot "fishing/help-wide"
tap "CatchFishHelp/Close"
wait(2)
shot "fishing/sea-wide"
