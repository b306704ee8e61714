-- Every wheel table with a server that sends each of its own messages twice (the round's start, the draw, the
-- result, the others' bets), with automatic play on: a round with a bet ends on the server's chips, the own
-- stake shows once while it lies, the draw rests where the server drew and the round joins the history once,
-- and the next round's start, told twice, sends the automatic bets once.
local steps = require "games.wheels.steps"

-- Per table: where the automatic switch is off and on, the draw laid (its area, or `laid`), and what shows
-- where the draw rests (`rests`, once the result is up) or of the board of past draws (`board`, a pattern of
-- its records).
local CASES = {
  jssk = { rests = function(t) wait_for("IsTheLotteryPanel/AnimPanel/circle", 30) steps.expect_light_on(t.area, true) end },
  mfbs = { rests = function(t) wait_for("line_ffect/Center", 30) steps.expect_gem_on(t.area, true) end },
  wxhh = { auto_off = "AutoBetBtn/Fg", auto_on = "AutoBetBtn/Bg", board = "HistoryBetPanel/Slot*" },
  fksg = {},
  fqzs = {},
  zwbs = {},
}

local function history_entries() return #logged "最新期数" end

sign_in_as_guest()
for _, name in ipairs(steps.ORDER) do
  local table, case = steps.TABLES[name], CASES[name]
  local bet = table.join:gsub("JOIN_ROOM", "OWN_BET")
  local auto_off, auto_on = case.auto_off or "AutoBtn/BG", case.auto_on or "AutoBtn/FG"
  local area = "TableChipsPanel/" .. table.area
  local mine = "MyBetPanel/" .. table.area .. "/Mynum"
  enter_game(table.game)
  wait_until(function() return not touchable(area) end, name .. ": the draw", 60)
  push_twice(table.game)
  wait_until(function() return touchable(area) end, name .. ": betting", 60)
  wait(1.2)
  steps.stake(table)
  sandbox[table.control] { results = table.laid or { table.area }, left = true }
  tap(table.window .. "/" .. auto_off)
  wait_for(table.window .. "/" .. auto_on)
  frames(10)
  expect(text(mine), table.shown, name .. ": the stake")
  steps.expect_chips_of_the_sandbox(table.window)
  -- The draw and its result, told twice, pay once and rest where the server drew.
  local entries = history_entries()
  local records = case.board and count(table.window .. "/" .. case.board)
  if case.rests then case.rests(table) end
  wait_until(table.result, name .. ": the result", 60)
  wait(1)
  expect(history_entries(), entries + 1, name .. ": the rounds the history gained")
  if case.board then expect(count(table.window .. "/" .. case.board), records + 1, name .. ": the board's records") end
  steps.expect_chips_of_the_sandbox(table.window)
  -- The next round's start, told twice, stakes the automatic bets once.
  local sent_before = #sent(bet)
  wait_until(function() return touchable(area) end, name .. ": the next betting", 60)
  wait_until(function() return #sent(bet) > sent_before end, name .. ": the automatic bets", 5)
  wait_for_text(mine, table.shown, 5)
  wait(2)
  expect(#sent(bet), sent_before + 1, name .. ": the automatic bets sent")
  expect(text(mine), table.shown, name .. ": the automatic stake")
  steps.expect_chips_of_the_sandbox(table.window)
  tap(table.window .. "/" .. auto_on)
  wait_for(table.window .. "/" .. auto_off)
  answer_normally()
  -- A table that takes one bet a round opens again at the next betting.
  steps.expect_way_on(table, name .. ": every push told twice", 60)
  push(table.game, "MSGID_KICKOUTPLAYER_TO_LOBBY", {})
  wait_for_scene "Lobby_Scene"
end
