-- The fishing tables as the journeys that sweep them all play them, and the sweep that leaves each at each
-- moment of a catch: `local sweeps = require "games.fishing.sweeps"`.
local sweeps = {}

sweeps.TABLES = {
  catchfish = { steps = "games.fishing.catchfish.steps", mode = "CatchFish", window = "CatchFish",
                cannon = "CatchFishCannon", control = "catchfish", small = "CLOWNFISH" },
  seaking = { steps = "games.fishing.seaking.steps", mode = "SeaKing", window = "SeaKingWindow",
              cannon = "SeaKingCannon", control = "seaking", small = "CLOWNFISH" },
  jinchan = { steps = "games.fishing.jinchan.steps", mode = "JinChan", window = "JinChanWindow",
              cannon = "JinChanCannon", control = "jinchan", small = "GOLDFISH" },
  newjinchan = { steps = "games.fishing.newjinchan.steps", mode = "NewJinChan", window = "NewJinChanWindow",
                 cannon = "NewJinChanCannon", control = "newjinchan", small = "MOONLET" },
  catchbird = { steps = "games.fishing.catchbird.steps", mode = "CatchBird", window = "CatchBirdWindow",
                cannon = "CatchBirdCannon", control = "catchbird", small = "SPARROW" },
  bncf = { steps = "games.fishing.bncf.steps", mode = "Bncf", window = "BncfWindow", cannon = "BncfCannon",
           control = "bncf", small = "SPARROW" },
}
sweeps.ORDER = { "catchfish", "seaking", "jinchan", "newjinchan", "catchbird", "bncf" }

function sweeps.sit(at)
  sandbox[at.control] { calm = true, luck = 0 }
  enter_game(at.mode)
  wait_for(at.window .. "/Seat0/" .. at.cannon)
  wait(1)
end

local function lobby_chips()
  local chips = sandbox.account {}.chips
  local whole = tostring(chips // 1000):reverse():gsub("(%d%d%d)", "%1,"):reverse():gsub("^,", "")
  return ("%s.%02d"):format(whole, chips % 1000 // 10)
end

-- Each table left by a cut and for 3 s in the background, with shots in flight and as a catch is told: after
-- a cut the table joins again on the server's sea (no fish twice, the caught one gone) and chips, and back
-- from the background the lobby shows the server's chips; then a shot catches and pays once.
function sweeps.sweep(names)
  preferences { CatchFishDesc = 1 }
  sign_in_as_guest()
  for _, name in ipairs(names) do
    local at = sweeps.TABLES[name]
    local steps = require(at.steps)
    sweeps.sit(at)
    for _, moment in ipairs { "shots in flight", "a catch" } do
      for _, way in ipairs { "cut", "background" } do
        local case = ("%s, left by %s with %s"):format(at.mode, way, moment)
        sandbox[at.control] { luck = moment == "a catch" and 10000 or 0 }
        local fish, gid = steps.place(steps[at.small], 640, 400)
        steps.shoot(640, 400)
        if moment == "a catch" then wait_for_gone(fish, 6) end
        sandbox[at.control] { luck = 0 }
        if way == "cut" then
          local joins = #sent "MSGID_CATCHFISH_JOIN_ROOM_REQ"
          cut(at.mode)
          wait_until(function() return #sent "MSGID_CATCHFISH_JOIN_ROOM_REQ" > joins end, case .. ": the join", 15)
          wait(1.5)
          local seen = {}
          for _, swimming in ipairs(find_all "Fishes/*_*") do
            expect(seen[swimming.name], nil, case .. ": " .. swimming.name .. " twice")
            seen[swimming.name] = true
          end
          if moment == "a catch" then expect(shown("Fishes/*_" .. gid), false, case .. ": the fish caught") end
          steps.expect_chips_of_the_sandbox()
        else
          background(3)
          wait_for_lobby()
          wait_for_text("MainPage/Chips/Value", lobby_chips(), 5)
          sweeps.sit(at)
        end
      end
    end
    -- The next shot catches and pays once.
    sandbox[at.control] { luck = 10000 }
    local fish = steps.place(steps[at.small], 640, 400)
    steps.shoot(640, 400)
    wait_for_gone(fish, 6)
    wait(3)
    steps.expect_chips_of_the_sandbox()
    sandbox[at.control] { luck = 0 }
    tap(at.window .. "/Back")
    wait_for_lobby()
  end
end

return sweeps
