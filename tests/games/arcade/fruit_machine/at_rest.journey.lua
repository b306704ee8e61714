-- The fruit machine at rest after a round: an ordinary round, and a start answered with a lamp that cannot be
-- (nothing after it, the same told twice, or a cut while the machine waits for the server's real answer), each on
-- stakes laid afresh. Once the machine can be played again it shows what it shows after any round, and holds
-- it: the server's chips, and a win box that names no win and no words of a spin under way; then it plays on.
local steps = require "games.arcade.fruit_machine.steps"
local arcade = require "games.arcade.steps"
local lit = require("app.steps").lit

local SPIN, JOIN = "MSGID_FRUIT_GAME_START", "MSGID_FRUIT_JOIN_ROOM"
local WINDOW = "SgjUWindow"
-- The words the win box shows while a spin is on its way.
local WORDS = { "Money is coming", "Bonus goes all the way", "Bigwin is coming" }

local function refusals() return #logged "the message is refused" end

-- A lamp off the ring, and the server's chips taken by the stake as a lost spin would take them.
local function refused_start(case, times, cut_after)
  local told = { result = { 30 }, prizeType = 0, iret = 10000, totalWin = 777000, userChips = 777000 }
  local before = refusals()
  reply_next(SPIN, SPIN, told)
  tap(WINDOW .. "/Start")
  wait_until(function() return refusals() > before end, case .. ": the refusal", 5)
  if times == 2 then
    push("Sgju", SPIN, told)
    wait_until(function() return refusals() > before + 1 end, case .. ": the second refusal", 5)
  end
  sandbox.account { chips = sandbox.account {}.chips - tonumber(text "TotalBet/Value") * 1000 }
  if cut_after then
    local joins = #sent(JOIN)
    wait(1)
    cut "Sgju"
    wait_until(function() return #sent(JOIN) > joins end, case .. ": the join after the cut", 15)
  end
end

local CASES = {
  { "an ordinary round", function() steps.spin({ 9 }, 0) end },
  { "a start answered with a lamp off the ring and nothing after", function(case) refused_start(case, 1) end },
  { "a start answered with a lamp off the ring twice", function(case) refused_start(case, 2) end },
  { "a start answered with a lamp off the ring, then a cut in the wait", function(case) refused_start(case, 1, true) end },
}

-- Once the chips shown are the server's, for `seconds` they stay so and the win box says nothing of a spin.
local function expect_at_rest(case, seconds)
  local server = steps.grouped(sandbox.account {}.chips)
  wait_until(function() return text(WINDOW .. "/Me/Chips") == server end, case .. ": the server's chips", 5)
  local faults = {}
  for _ = 1, seconds * 4 do
    local chips, win = text(WINDOW .. "/Me/Chips"), text "WinBox/Win"
    if chips ~= server and not faults.chips then
      faults.chips = ("the chips read %s at rest, the server's %s"):format(chips, server)
    end
    for _, words in ipairs(WORDS) do
      if win == words then faults.win = ("the win box still reads %q at rest"):format(win) end
    end
    wait(0.25)
  end
  local told = {}
  for _, fault in pairs(faults) do told[#told + 1] = fault end
  table.sort(told)
  assert(#told == 0, case .. ": " .. table.concat(told, "; "))
end

steps.enter(2000)
for _, row in ipairs(CASES) do
  local case = "the fruit machine, " .. row[1]
  -- Stakes laid afresh: five chips of the first size on area 0.
  if lit(WINDOW .. "/Cancel") then tap(WINDOW .. "/Cancel") end
  sandbox.sgju { lamps = { 9 }, prize = 0 }
  steps.stake(0, 5)
  row[2](case)
  steps.wait_for_betting()
  expect_at_rest(case, 4)
  if row == CASES[#CASES] then shot "fruit/at-rest" end
  arcade.expect_way_on(case, "fruit", 10)
end
tap(WINDOW .. "/Return")
wait_for_scene "Lobby_Scene"
