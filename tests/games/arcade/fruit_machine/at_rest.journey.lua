-- The fruit machine at rest after a round: an ordinary round, and a start answered with a lamp that cannot be
-- (nothing after it, the same told twice, or a cut while the machine waits for the server's real answer), each on
-- stakes laid afresh, and the server's spin lost, won or never played. Once the machine gives up the start and
-- has the room's data, the chips read at every step are a figure that the server told: its last one before the
-- start, until the room's figure comes, and then that one. Once the machine can be played again it shows what it
-- shows after any round, and holds it: the server's chips, and a win box that names no win and no words of a spin
-- under way; then it plays on.
local steps = require "games.arcade.fruit_machine.steps"
local arcade = require "games.arcade.steps"
local lit = require("app.steps").lit

local SPIN, JOIN = "MSGID_FRUIT_GAME_START", "MSGID_FRUIT_JOIN_ROOM"
local WINDOW = "SgjUWindow"
-- The words the win box shows while a spin is on its way.
local WORDS = { "Money is coming", "Bonus goes all the way", "Bigwin is coming" }

local function refusals() return #logged "the message is refused" end
-- The room's data that the machine has taken, as its log says.
local function taken_rooms() return #logged "设置房间数据" end

-- A lamp off the ring; meanwhile the server's chips move by what its spin did, in stakes: -1 as a lost spin
-- would take them, 2 for one that paid three times the stake, 0 for a start that it never played. Then, from
-- the room's data on, each step's chips are the server's figure before the start or its figure now.
local function refused_start(case, times, cut_after, moved)
  local rooms = taken_rooms()
  local before_start = steps.grouped(sandbox.account {}.chips)
  local told_spin = { result = { 30 }, prizeType = 0, iret = 10000, totalWin = 777000, userChips = 777000 }
  local before = refusals()
  reply_next(SPIN, SPIN, told_spin)
  tap(WINDOW .. "/Start")
  wait_until(function() return refusals() > before end, case .. ": the refusal", 5)
  if times == 2 then
    push("Sgju", SPIN, told_spin)
    wait_until(function() return refusals() > before + 1 end, case .. ": the second refusal", 5)
  end
  sandbox.account { chips = sandbox.account {}.chips + (moved or -1) * tonumber(text "TotalBet/Value") * 1000 }
  if cut_after then
    local joins = #sent(JOIN)
    wait(1)
    cut "Sgju"
    wait_until(function() return #sent(JOIN) > joins end, case .. ": the join after the cut", 15)
  end
  wait_until(function() return taken_rooms() > rooms end, case .. ": the room's data", 15)
  local now_figure = steps.grouped(sandbox.account {}.chips)
  local deadline = now() + 5
  while text(WINDOW .. "/Me/Chips") ~= now_figure do
    local chips = text(WINDOW .. "/Me/Chips")
    assert(chips == before_start,
           ("%s: the chips read %s after the room's data, a figure that no server told (its %s before the start, "
            .. "%s now)"):format(case, chips, before_start, now_figure))
    assert(now() < deadline, case .. ": the server's chips 5 s after the room's data")
    frames(1)
  end
end

local CASES = {
  { "an ordinary round", function() steps.spin({ 9 }, 0) end },
  { "a start answered with a lamp off the ring and nothing after", function(case) refused_start(case, 1) end },
  { "a start answered with a lamp off the ring twice", function(case) refused_start(case, 2) end },
  { "a start answered with a lamp off the ring, then a cut in the wait", function(case) refused_start(case, 1, true) end,
    shot = "fruit/at-rest" },
  { "a start answered with a lamp off the ring and nothing after, the server's spin won",
    function(case) refused_start(case, 1, false, 2) end },
  { "a start answered with a lamp off the ring twice, the server's start never played",
    function(case) refused_start(case, 2, false, 0) end },
  { "a start answered with a lamp off the ring, then a cut in the wait, the server's spin won",
    function(case) refused_start(case, 1, true, 2) end },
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
  if row.shot then shot(row.shot) end
  arcade.expect_way_on(case, "fruit", 10)
end
tap(WINDOW .. "/Return")
wait_for_scene "Lobby_Scene"
