-- Every wheel table told what cannot be, each time followed by the server's real message: a list of the totals
-- that names an area no table holds, a round's start whose multiples name one (where a start carries them), and
-- a result that draws one (or a card outside the deck). Each is refused whole, with a log line; the real totals
-- show, betting stays closed through the draw, the real result is the one drawn, lit, paid and kept in the
-- history, and the next round plays. Then the same result comes with nothing after it, the server's own
-- lost, and where a start carries multiples, such a start with the next round's own lost: the table is the
-- player's again at its next betting, on the server's chips.
local steps = require "games.wheels.steps"

-- Per table: the message of its result and a body of it that draws what no wheel holds, whether its amounts
-- travel as text, and a start's multiples that name an area no table holds, where its start carries them.
local CASES = {
  jssk = { result = "MSGID_JSSK_LOTTERY_RESULT", drawn = { results = { { areaId = 77, odd = 77 } }, iLeft = false, userWin = 777000 },
           multiples = { { areaId = 99, data = 6 } } },
  mfbs = { result = "MSGID_MFBS_LOTTERY_RESULT", drawn = { results = { { areaId = -3, odd = 1 } }, iLeft = false, userWin = 777000 },
           multiples = { { areaId = 3, data = 12 }, { areaId = -1, data = 6 } } },
  wxhh = { result = "MSGID_WXHH_GAME_OVER", drawn = { result = 60, iswin = "777000" }, text = true },
  fksg = { result = "MSGID_FKSG_LOTTERY_RESULT", drawn = { results = { { areaId = 15, odd = 15 } }, iLeft = false, userWin = 777000 },
           multiples = { { areaId = 15, data = 40 } } },
  fqzs = { result = "MSGID_FQZS_GAME_OVER", drawn = { results = { 99 }, userWin = 777000 }, text = true },
  zwbs = { result = "MSGID_ZWBS_LOTTERY_RESULT", drawn = { results = { { areaId = 3, odd = 3 }, { areaId = 40, odd = 40 } }, iLeft = false, userWin = 777000, Type = 0 } },
}

local function history_entries() return #logged "最新期数" end

sign_in_as_guest()
for _, name in ipairs(steps.ORDER) do
  local table, case = steps.TABLES[name], CASES[name]
  local all = table.join:gsub("JOIN_ROOM", "ALL_BET")
  local lottery = table.join:gsub("JOIN_ROOM", "IS_THE_LOTTERY")
  local total = table.window .. "/MyBetPanel/" .. table.area .. "/Allnum"
  enter_game(table.game)
  steps.expect_fresh_round(table, name .. ": the first round")
  local mine = steps.stake(table)
  sandbox[table.control] { results = table.laid or { table.area }, left = true }
  wait_until(function() return text(total) ~= "" and text(total) ~= "0" end, name .. ": the totals with the stake", 10)
  local before = text(total)
  -- Totals that name an area no table holds: none of them shows.
  local amount = function(n) return case.text and tostring(n) or n end
  push(table.game, all, { betData = { { areaId = 99, data = amount(1000) }, { areaId = table.area, data = amount(4321000) } } })
  frames(10)
  expect(text(total), before, name .. ": the total after a list that names no area")
  -- A draw that no wheel holds, told during the draw: the server's own result is the one that counts.
  local draws, entries, chips = told(lottery), history_entries(), sandbox.account {}.chips
  wait_until(function() return told(lottery) > draws end, name .. ": the draw", 60)
  wait(1)
  local refusals = #logged "the message is refused"
  if case.multiples then
    push(table.game, table.join:gsub("JOIN_ROOM", "GAME_START"), { time = 15, areaMultiple = case.multiples })
    wait_until(function() return #logged "the message is refused" > refusals end, name .. ": the start refused", 5)
    frames(10)
    expect(shown(table.window .. "/" .. table.betting), false, name .. ": betting during the draw")
    refusals = #logged "the message is refused"
  end
  push(table.game, case.result, case.drawn)
  wait_until(function() return #logged "the message is refused" > refusals end, name .. ": the refusal", 5)
  wait_until(function() return history_entries() > entries end, name .. ": the server's result", 30)
  if name == "jssk" then
    wait_for("IsTheLotteryPanel/AnimPanel/circle", 30)
    steps.expect_light_on(table.area, true)
  end
  wait_until(table.result, name .. ": the result shown", 30)
  expect(history_entries(), entries + 1, name .. ": the rounds the history gained")
  expect(sandbox.account {}.chips > chips, true, name .. ": the stake won")
  steps.expect_chips_of_the_sandbox(table.window)
  expect(text(mine), table.shown, name .. ": the stake")
  steps.expect_fresh_round(table, name .. ": the next round")
  steps.expect_way_on(table, name .. ": after the refusals")
  -- The result that cannot be, and the server's own lost.
  local alone = name .. ": a result that cannot be, with nothing after it"
  draws, chips = told(lottery), sandbox.account {}.chips
  steps.stake(table)
  wait_until(function() return told(lottery) > draws end, alone .. ": the draw", 60)
  wait(1)
  refusals = #logged "the message is refused"
  push(table.game, case.result, case.drawn)
  wait_until(function() return #logged "the message is refused" > refusals end, alone .. ": the refusal", 5)
  sandbox[table.control] { lose = "result" }
  wait_until(function() return sandbox.account {}.chips > chips end, alone .. ": the server's pay", 30)
  steps.expect_way_on(table, alone, 60)
  -- Where a start carries multiples: one that cannot be, told during the draw, and the next round's own start
  -- lost. That round plays without the table; the one after opens, and a stake laid in it is paid.
  if case.multiples then
    alone = name .. ": a start that cannot be, with nothing after it"
    draws = told(lottery)
    wait_until(function() return told(lottery) > draws end, alone .. ": the draw", 60)
    wait(1)
    refusals = #logged "the message is refused"
    push(table.game, table.join:gsub("JOIN_ROOM", "GAME_START"), { time = 15, areaMultiple = case.multiples })
    wait_until(function() return #logged "the message is refused" > refusals end, alone .. ": the refusal", 5)
    sandbox[table.control] { lose = "start" }
    steps.expect_way_on(table, alone, 150)
    chips = sandbox.account {}.chips
    steps.stake(table)
    wait_until(function() return sandbox.account {}.chips > chips end, alone .. ": the stake after it paid", 90)
    steps.expect_way_on(table, alone .. ": the round after", 90)
  end
  push(table.game, "MSGID_KICKOUTPLAYER_TO_LOBBY", {})
  wait_for_scene "Lobby_Scene"
end
