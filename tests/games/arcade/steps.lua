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
local function server_grouped() return steps.grouped(sandbox.account {}.chips) end

-- The round trip that the shared check of a way on plays at each machine: the act, as soon as the machine
-- takes it (giving what it did, or false and why not), its request, its answer shown, and the chips shown
-- beside the server's, as the machine shows them. A start is laid to miss, so that the machine comes to rest
-- with nothing to collect or guess.
local WAYS_ON = {
  -- A round on the board at rest, of the side that the machine's level lays.
  lhdb = {
    act = function()
      local lhdb = require "games.arcade.lhdb.steps"
      if lhdb.field "isGaming" then return false, "a round plays" end
      local starts, why = lit "BottomView/Start"
      if not starts then return false, why end
      sandbox.lhdb { gems = lhdb.still((lhdb.field "curRank" or 1) + 3) }
      tap "BottomView/Start"
      return { what = "a start", played = false }
    end,
    request = "MSGID_LHDBR_GAME_START",
    answered = function(did)
      local lhdb = require "games.arcade.lhdb.steps"
      did.played = did.played or lhdb.field "isGaming"
      if not did.played then return false, "no round played" end
      if lhdb.field "isGaming" then return false, "the round plays on" end
      return lhdb.usable "BottomView/Start", "START is greyed after the round"
    end,
    answer = 20,
    chips = function() return text "Total/Value", tostring(sandbox.account {}.chips // 1000) end,
  },
  -- A start on the stakes laid, or on one laid on the first area where none is.
  fruit = {
    act = function()
      local fruit = require "games.arcade.fruit_machine.steps"
      if fruit.field "isGaming" or shown "ComparePanel" then return false, "a spin plays" end
      -- A stake laid shows as chips spent until the start: the start goes with it.
      if text "TotalBet/Value" == "0" then
        local stakes, cannot = lit "Area0/Button"
        if not stakes then return false, cannot end
        tap "Area0/Button"
        frames(2)
      end
      local starts, why = lit "SgjUWindow/Start"
      if not starts then return false, why end
      sandbox.sgju { lamps = { 9 }, prize = 0 }
      tap "SgjUWindow/Start"
      return { what = "a start", played = false }
    end,
    request = "MSGID_FRUIT_GAME_START",
    answered = function(did)
      local fruit = require "games.arcade.fruit_machine.steps"
      did.played = did.played or fruit.field "isGaming"
      if not did.played then return false, "no spin played" end
      if fruit.field "isGaming" then return false, "the spin plays on" end
      if shown "ComparePanel" then return false, "the machine offers a guess" end
      return field("SgjUWindow/Start", "Button", "interactable"), "START is greyed after the spin"
    end,
    answer = 45,
    chips = function() return text "SgjUWindow/Me/Chips", server_grouped() end,
  },
  -- A stake on the pair 3 while betting has some seconds to go: a race closes betting for some 40 s, and the
  -- way on is the next round's betting.
  horse = {
    act = function()
      if shown "RacetrackPanel" then return false, "the race runs" end
      if not shown "MidPanel/TimeTxt" then return false, "betting is closed" end
      if (tonumber(text "MidPanel/TimeTxt/Time") or 0) < 3 then return false, "betting closes" end
      local reached, obstacle = touchable "Details/3"
      if not reached then return false, obstacle end
      local staked = tonumber(text "CurBetText") or 0
      tap "Details/3"
      return { what = "a stake on 3", staked = staked }
    end,
    request = "MSGID_HORSE_OWN_BET",
    answered = function(did)
      local staked = tonumber(text "CurBetText") or 0
      return staked > did.staked, ("the BET plate reads %s, %d before the stake"):format(text "CurBetText", did.staked)
    end,
    chips = function() return text "AllScoreText", server_grouped() end,
    within = 60,
    -- The stake keeps the player until its race has paid it: the race is run and the next betting opens, on
    -- the server's chips.
    after = function(_, case)
      local horse = require "games.arcade.horse_racing.steps"
      wait_until(function() return shown "RacetrackPanel" end, case .. ": the stake's race", 60)
      horse.wait_for_betting(90)
      wait_until(function() return text "AllScoreText" == server_grouped() end, case .. ": the chips after the race", 5)
    end,
  },
}

-- The shared check of a way on at `machine` ("lhdb", "fruit" or "horse"): within a few seconds (the next
-- betting, for the race) the player plays a round trip, can leave, and the chips shown are the server's.
function steps.expect_way_on(case, machine, within)
  local way = WAYS_ON[machine]
  require("app.steps").expect_way_on(case, { act = way.act, request = way.request, answered = way.answered,
                                             answer = way.answer, chips = way.chips, after = way.after,
                                             within = within or way.within })
end

return steps
