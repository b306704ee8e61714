-- Each fishing table with a server that sends each of its own messages twice (a catch, a neighbour's shot, the
-- sea's changes): catches told twice pay once, the seat ends on the server's chips, and a neighbour's shot
-- told twice shows one bullet. So do what only some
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

-- A neighbour's shot told twice is one bullet.
local function neighbours_shot(at)
  local neighbour, angle
  for _, player in ipairs(sandbox.house_players()) do
    for _, name in ipairs(find_all(at.window .. "/Seat*/Player/Name/=" .. player.name)) do
      local seat = name
      while not seat.name:match "^Seat%d+$" do seat = seat.parent end
      local box = screen_extent(seat)
      -- Towards the middle of the sea, from its edge.
      neighbour, angle = player, (box[2] + box[4]) / 2 > 375 and -1.57 or 1.57
    end
  end
  local before = count "Bullets/Bullets_*"
  for _ = 1, 2 do
    push(at.mode, "MSGID_CATCHFISH_PLAYER_FIRE_RES", { ret = 10000, weaponID = 0, bulletGID = 880001, lockFishID = -1,
                                                       angle = angle, playerID = neighbour.id, spawnTicks = 0,
                                                       bulletCost = 5000000 })
  end
  wait_until(function() return count "Bullets/Bullets_*" > before end, at.mode .. ": the neighbour's bullet")
  frames(5)
  expect(count "Bullets/Bullets_*", before + 1, at.mode .. ": the bullets of a shot told twice")
end

-- A neighbour's drill told twice flies once, and bursts.
local function lent_drill(steps)
  sandbox.seaking_event { name = "drill", house = true }
  wait_for("Fishes/Drill*", 6)
  frames(5)
  expect(#find_all "Fishes/Drill*", 1, "the neighbour's drill told twice")
  wait_for "Fishes/DrillBurst*"
  wait_for_gone("Fishes/Drill*", 6)
  steps.expect_chips_of_the_sandbox()
end

local OWN = { seaking = { lent_drill, storm_total, dragons_strike } }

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
  -- A shot that catches at once may see its fish go before it lands, and fly on.
  sandbox[at.control] { luck = 0 }
  steps.expect_way_on(at.mode .. ": catches told twice")
  neighbours_shot(at)
  steps.expect_way_on(at.mode .. ": a neighbour's shot told twice")
  for n, case in ipairs(OWN[name] or {}) do
    case(steps)
    steps.expect_way_on(("%s: its own message %d told twice"):format(at.mode, n))
  end
  answer_normally()
  tap(at.window .. "/Back")
  wait_for_lobby()
end
