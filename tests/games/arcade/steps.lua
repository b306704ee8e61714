-- What the arcade games' journeys share.
local steps = {}

-- An amount in thousandths as the chips label shows it: whole chips, grouped by three.
function steps.grouped(thousandths)
  local whole = tostring(thousandths // 1000)
  return (whole:reverse():gsub("(%d%d%d)", "%1,"):reverse():gsub("^,", ""))
end

-- Leaves by a cut of `server` or for 3 s in the background, and waits for the join that follows; `stays`
-- for a table that the background leaves connected, which joins again after a cut alone.
function steps.leave_and_return(server, join, way, case, stays)
  local joins = #sent(join)
  if way == "cut" then cut(server) else background(3) end
  if way == "cut" or not stays then
    wait_until(function() return #sent(join) > joins end, case .. ": the join again", 15)
  end
  wait(1)
end

-- Shots of the screen as it is, at 4:3 and at 20:9, named `name` and the shape; back to 16:9 after.
function steps.shots_at_other_shapes(name)
  for _, size in ipairs { { 1024, 768, "four-by-three" }, { 1600, 720, "twenty-by-nine" } } do
    screen(size[1], size[2])
    wait(0.3)
    shot(name .. "-" .. size[3])
  end
  screen(1334, 750)
end

local function lit(path) return require("app.steps").lit(path) end

-- What the shared check of a way on reads at each machine: whether the player can stake or start, and the
-- chips shown beside the server's, as the machine shows them.
local WAYS_ON = {
  lhdb = {
    act = function() return lit "BottomView/Start" end,
    chips = function() return text "Total/Value", tostring(sandbox.account {}.chips // 1000) end,
  },
  fruit = {
    act = function()
      local staked = text "TotalBet/Value" ~= "0"
      local acts, why = lit "Area0/Button"
      if acts and staked then acts, why = lit "SgjUWindow/Start" end
      return acts, why
    end,
    chips = function() return text "SgjUWindow/Me/Chips", steps.grouped(sandbox.account {}.chips) end,
  },
  -- A race closes betting for some 40 s: the way on is the next round's betting.
  horse = {
    act = function()
      if shown "RacetrackPanel" then return false, "the race runs" end
      if not shown "MidPanel/TimeTxt" then return false, "betting is closed" end
      local reached, obstacle = touchable "Details/3"
      return reached ~= nil, obstacle
    end,
    chips = function() return text "AllScoreText", steps.grouped(sandbox.account {}.chips) end,
    within = 60,
  },
}

-- The shared check of a way on at `machine` ("lhdb", "fruit" or "horse"): within a few seconds (the next
-- betting, for the race) the player can act, can leave, and the chips shown are the server's.
function steps.expect_way_on(case, machine, within)
  local app = require "app.steps"
  local way = WAYS_ON[machine]
  app.expect_way_on(case, { act = way.act, chips = way.chips, within = within or way.within })
end

return steps
