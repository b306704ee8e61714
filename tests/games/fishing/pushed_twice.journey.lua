-- Each fishing table with a server that sends each of its own messages twice (a catch, a neighbour's shot, the
-- sea's changes): catches told twice pay once, and the seat ends on the server's chips.
local sweeps = require "games.fishing.sweeps"

preferences { CatchFishDesc = 1 }
sign_in_as_guest()
for _, name in ipairs(sweeps.ORDER) do
  local at = sweeps.TABLES[name]
  local steps = require(at.steps)
  sweeps.sit(at)
  sandbox[at.control] { luck = 10000 }
  push_twice(at.mode)
  for _ = 1, 3 do
    local fish = steps.place(steps[at.small], 640, 400)
    steps.shoot(640, 400)
    wait_for_gone(fish, 6)
  end
  wait(3)
  steps.expect_chips_of_the_sandbox()
  answer_normally()
  sandbox[at.control] { luck = 0 }
  tap(at.window .. "/Back")
  wait_for_lobby()
end
