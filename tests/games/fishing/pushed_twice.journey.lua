-- Each fishing table with a server that sends each of its own messages twice (a catch, a neighbour's shot, the
-- sea's changes): catches told twice pay once, and the seat ends on the server's chips. So do what only some
-- tables tell: Sea King's sea dragons strike once however often it is told, and its fire storm's total, which
-- the log keeps at the storm's end, counts each catch once.
local sweeps = require "games.fishing.sweeps"

local function dragons_strike(steps)
  for _, y in ipairs { 440, 330 } do
    sandbox.seaking_spawn { id = steps.SEA_DRAGON, from = { 300 + y, y }, via = { { 700 + y, y }, { 1100, y } },
                            to = { 1600, y }, speed = 4 }
  end
  -- Bosses come on stage 15 s after their push.
  wait_until(function() return #find_all "Fishes/SeaDragon*" == 2 end, "two sea dragons", 20)
  wait(1)
  sandbox.seaking_event { name = "attack", chips = 5000 }
  wait_until(function() return count "Catches/=5000" >= 2 end, "the pay at each dragon")
  frames(5)
  expect(count "Catches/=5000", 2, "the pay at each dragon")
  wait(1.5)
  steps.expect_chips_of_the_sandbox()
end

local function storm_total(steps)
  sandbox.seaking_event { name = "firestorm" }
  wait_until(function() return field("Seat0", "SeaKingPlayer", "iFireStrom") end, "the storm")
  local before = sandbox.account {}.chips
  sandbox.seaking { luck = 10000 }
  for _ = 1, 2 do
    local fish = steps.place(steps.CLOWNFISH, 640, 400)
    steps.shoot(640, 400)
    wait_for_gone(fish, 6)
  end
  sandbox.seaking { luck = 0 }
  wait_until(function() return not field("Seat0", "SeaKingPlayer", "iFireStrom") end, "the storm's end", 31)
  wait(0.5)
  local won = sandbox.account {}.chips - before
  assert(won > 0, "nothing won in the storm")
  local totals = logged "总计得分："
  assert(#totals > 0, "no total logged")
  expect(totals[1]:match "总计得分：(%-?%d+)", tostring(won), "the storm's total")
  steps.expect_chips_of_the_sandbox()
end

local OWN = { seaking = { storm_total, dragons_strike } }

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
  sandbox[at.control] { luck = 0 }
  for _, case in ipairs(OWN[name] or {}) do case(steps) end
  answer_normally()
  tap(at.window .. "/Back")
  wait_for_lobby()
end
