-- Every arcade machine told what cannot be, each time followed by the server's real message: a round of gems
-- that no board holds, jar prizes and a bonus jar that the peg board has not, a room at a level or a drill that
-- no machine has; a spin of a lamp off the ring or a prize the machine has not, a room of a bet step, a limit
-- or a past lamp that cannot be; a race of a pair or a horse that is none of the race's, and totals on an area
-- that no board holds. Each is refused whole, with a log line, before it counts as told: the real one is what
-- shows, and the figures are the server's. A start answered with what cannot be (a refusal that names such a
-- thing included) and nothing after it, or a second time, is a start whose answer was lost: within a few
-- seconds the machine can be played again, and the chips shown are the server's, whatever it made of the
-- start.
local lhdb = require "games.arcade.lhdb.steps"
local horse = require "games.arcade.horse_racing.steps"
local fruit = require "games.arcade.fruit_machine.steps"
local arcade = require "games.arcade.steps"

local function refusals() return #logged "the message is refused" end
local function expect_refused(case, before, seconds)
  wait_until(function() return refusals() > before end, case .. ": the refusal", seconds or 5)
end

-- A copy of a message's table, whose members a case may change.
local function copy(message)
  local made = {}
  for key, value in pairs(message) do made[key] = type(value) == "table" and copy(value) or value end
  return made
end

-- Treasure Cave ---------------------------------------------------------------------------------------------
local START, LOOT = "MSGID_LHDBR_GAME_START", "MSGID_LHDB_LOOTING_START"
local ROOM, PRIZES = "MSGID_LHDBR_GET_ROOM_DATA", "MSGID_LHDB_LOOTING_RESULTTAB"

-- The server's round: a still board of level 1, no match, the chips that the sandbox holds.
local function real_round()
  local gems = {}
  for i, kind in ipairs(lhdb.still(4)) do gems[i] = { data = kind, iID = 100 + i } end
  return { iret = 10000, level = 1, drill = 0, totalWin = 0, pointNumber = 0,
           totalPointNum = sandbox.account {}.chips, result = gems, otherResult = {}, winResult = {} }
end

local ROUNDS = {
  { "a gem of no kind", function(round) round.result[3].data = 99 end },
  { "a match of no kind", function(round)
    round.winResult = { { win = 1000, element = 0, continuty = { 101 }, iReset = true } }
  end },
  { "a level that no machine has", function(round) round.level = 7 end },
  { "a board short of a gem", function(round) table.remove(round.result) end },
  { "a waiting row short of its gems", function(round) round.otherResult = { { data = 1, iID = 999 } } end },
  { "two gems of one id", function(round) round.result[2].iID = round.result[1].iID end },
}

lhdb.enter(500)
sandbox.lhdb { level = 1, drill = 0, points = 0 }
for _, row in ipairs(ROUNDS) do
  local case, spoil = "Treasure Cave, a round of " .. row[1], row[2]
  local real = real_round()
  local told = copy(real)
  spoil(told)
  told.totalPointNum = 777000
  reply_next(START, START, told)
  local before = refusals()
  tap "BottomView/Start"
  expect_refused(case, before)
  expect(lhdb.field "isGaming", false, case .. ": no round")
  push("Lhdb", START, real)
  wait_until(function() return lhdb.field "isGaming" end, case .. ": the server's round", 5)
  expect(lhdb.field "gems", 16, case .. ": its board")
  lhdb.wait_for_end()
  lhdb.expect_chips_of_the_sandbox()
  expect(lhdb.usable "BottomView/Start", true, case .. ": START")
end

-- A start answered with what cannot be, once or twice, and nothing after it; meanwhile the server's chips
-- move, as a round that it played would move them. A refusal that names what cannot be is no refusal either.
local REFUSAL = { "a refusal that names a gem of no kind", function(round)
  round.iret, round.otherResult = 10321, { { data = -7, iID = 1 } }
end }
for _, row in ipairs { { ROUNDS[1], 1 }, { ROUNDS[3], 2 }, { REFUSAL, 1, refusal = true } } do
  local case = ("Treasure Cave, %s%s told %d times and nothing after"):format(row.refusal and "" or "a round of ",
                                                                               row[1][1], row[2])
  local told = real_round()
  row[1][2](told)
  local before = refusals()
  reply_next(START, START, told)
  tap "BottomView/Start"
  -- What a player sees of a refusal that was taken is the chips' figure, read below.
  if row.refusal then wait(1) else expect_refused(case, before) end
  if row[2] == 2 then
    push("Lhdb", START, told)
    wait_until(function() return refusals() > before + 1 end, case .. ": the second refusal", 5)
  end
  sandbox.account { chips = sandbox.account {}.chips - 1000 }
  arcade.expect_way_on(case, "lhdb")
  expect(lhdb.field "isGaming", false, case .. ": no round")
  lhdb.play(lhdb.still(4))
  lhdb.expect_chips_of_the_sandbox()
end

-- Jar prizes that the peg board cannot show, then the server's five.
local REAL_PRIZES = { 1000, 2000, 3000, 4000, 5000 }
for _, row in ipairs { { "four jar prizes", { 1000, 2000, 3000, 4000 } },
                       { "a jar prize below nothing", { 1000, -2000, 3000, 4000, 5000 } } } do
  local case = "Treasure Cave, " .. row[1]
  local before = refusals()
  push("Lhdb", PRIZES, { result = row[2] })
  expect_refused(case, before)
  expect(lhdb.field "isEnterLongZhuTanBao", false, case .. ": no bonus")
end
-- The round's end opens the bonus board with the server's prizes; a drop into a jar that the board has not,
-- then the server's drop.
for _, jar in ipairs { 9, -1 } do
  local case = "Treasure Cave, a drop into jar " .. jar
  push("Lhdb", PRIZES, { result = REAL_PRIZES })
  expect(lhdb.field "isEnterLongZhuTanBao", true, case .. ": the server's jar prizes")
  lhdb.play(lhdb.still(4))
  wait_for "LongZhuTanBao/Drop"
  for i = 0, 4 do expect(text("LongZhuTanBao/Jar" .. i), tostring(i + 1), case .. ": the server's prize of jar " .. i) end
  local before = refusals()
  reply_next(LOOT, LOOT, { winIndex = jar, winMoney = 7777000, iret = 10000 })
  tap "LongZhuTanBao/Drop"
  expect_refused(case, before)
  expect(shown "LongZhuTanBao/Tip", false, case .. ": no prize")
  push("Lhdb", LOOT, { winIndex = 2, winMoney = 3000, iret = 10000 })
  wait_for "LongZhuTanBao/Tip/Collect"
  expect(text "Tip/Win", "3", case .. ": the server's drop")
  tap "LongZhuTanBao/Tip/Collect"
  wait_for_gone "LongZhuTanBao"
end

-- A room at a level or with a drill that no machine has: the next join's room data is the one shown.
for _, row in ipairs { { "a level of none", { rank = 0, drill = 0 } }, { "a drill past its track", { rank = 2, drill = 99 } } } do
  local case = "Treasure Cave, a room at " .. row[1]
  local room = copy(row[2])
  room.zhuShus, room.danZhuDianShus, room.pointNumber, room.jackpot = { 9 }, { 9000 }, 0, 0
  reply_next(ROOM, ROOM, room)
  local before = refusals()
  cut "Lhdb"
  expect_refused(case, before, 15)
  expect(text "Lines/Value" ~= "9", true, case .. ": its lines")
  local rooms = told(ROOM)
  cut "Lhdb"
  wait_until(function() return told(ROOM) > rooms end, case .. ": the server's room", 15)
  frames(2)
  expect(lhdb.field "curRank", 1, case .. ": the level")
  expect(lhdb.field "zuantouNnum", -1, case .. ": the drill")
  lhdb.play(lhdb.still(4))
  lhdb.expect_chips_of_the_sandbox()
end
tap "LhdbWindow/Return"
tap "ExitPanel/Sure"
wait_for_scene "Lobby_Scene"

-- The fruit machine -----------------------------------------------------------------------------------------
local SPIN = "MSGID_FRUIT_GAME_START"
local SPINS = {
  { "a lamp off the ring", { result = { 30 }, prizeType = 0 } },
  { "a lamp below the ring", { result = { -1 }, prizeType = 0 } },
  { "no lamp", { result = {}, prizeType = 0 } },
  { "a prize the machine has not", { result = { 9 }, prizeType = 99 } },
}
enter_game "Sgju"
wait_for("SgjUWindow/Machine", 30)
fruit.expect_chips_of_the_sandbox()
for _, row in ipairs(SPINS) do
  local case = "the fruit machine, a spin of " .. row[1]
  local told = copy(row[2])
  told.iret, told.totalWin, told.userChips = 10000, 777000, 777000
  fruit.stake(0)
  reply_next(SPIN, SPIN, told)
  local before = refusals()
  tap "SgjUWindow/Start"
  expect_refused(case, before)
  push("Sgju", SPIN, { result = { 9 }, totalWin = 0, iret = 10000, prizeType = 0, userChips = sandbox.account {}.chips })
  fruit.wait_for_stop()
  expect(shown "Lamps/9/LotteryEffect", true, case .. ": the server's lamp")
  fruit.wait_for_betting()
  fruit.expect_chips_of_the_sandbox()
end
-- A room's data that names what cannot be, after a cut: it is refused, the room's data is asked for again, and
-- the machine plays on the server's.
local ROOM_DATA = "MSGID_FRUIT_GET_ROOM_DATA"
for _, row in ipairs { { "a bet step below nothing", { betChips = { -1, 100 } } },
                       { "a limit below nothing", { betChips = { 1000 }, limit = { { areaId = 0, data = -5 } } } },
                       { "a past lamp off the ring", { betChips = { 1000 },
                                                        historyRecord = { { periods = 1, result = { 99 }, prizeType = 0 } } } } } do
  local case = "the fruit machine, a room of " .. row[1]
  reply_next(ROOM_DATA, ROOM_DATA, copy(row[2]))
  local before = refusals()
  cut "Sgju"
  expect_refused(case, before, 15)
  local rooms = told(ROOM_DATA)
  wait_until(function() return told(ROOM_DATA) > rooms end, case .. ": the server's room", 15)
  arcade.expect_way_on(case, "fruit")
  fruit.wait_for_betting()
  fruit.expect_chips_of_the_sandbox()
end
-- A spin answered with what cannot be, once or twice, and nothing after it; meanwhile the server takes the
-- stake, as a spin that it played and lost would.
for _, row in ipairs { { SPINS[1], 1 }, { SPINS[4], 2 } } do
  local case = ("the fruit machine, a spin of %s told %d times and nothing after"):format(row[1][1], row[2])
  local told = copy(row[1][2])
  told.iret, told.totalWin, told.userChips = 10000, 777000, 777000
  local before = refusals()
  reply_next(SPIN, SPIN, told)
  tap "SgjUWindow/Start"
  expect_refused(case, before)
  if row[2] == 2 then
    push("Sgju", SPIN, told)
    wait_until(function() return refusals() > before + 1 end, case .. ": the second refusal", 5)
  end
  sandbox.account { chips = sandbox.account {}.chips - tonumber(text "TotalBet/Value") * 1000 }
  arcade.expect_way_on(case, "fruit")
  expect(fruit.field "isGaming", false, case .. ": no spin")
  fruit.spin({ 9 }, 0)
  fruit.wait_for_betting()
  fruit.expect_chips_of_the_sandbox()
end
-- A won spin's guess answered with a number that no draw holds, and nothing after it: the offer ends as one
-- whose answer a cut lost, on the server's chips, which hold the spin's win.
do
  local case = "the fruit machine, a guess of a number that cannot be drawn and nothing after"
  local GUESS = "MSGID_FRUIT_GUESS"
  fruit.spin({ 5 }, 0)
  wait_for "ComparePanel/Btn/Big"
  local before = refusals()
  reply_next(GUESS, GUESS, { iret = 10000, result = 99, isWin = true, totalWin = 777000, userChips = 777000 })
  tap "ComparePanel/Btn/Big/Button"
  expect_refused(case, before)
  arcade.expect_way_on(case, "fruit")
  expect(shown "ComparePanel", false, case .. ": the offer")
  fruit.spin({ 9 }, 0)
  fruit.wait_for_betting()
  fruit.expect_chips_of_the_sandbox()
end

-- Horse Racing ----------------------------------------------------------------------------------------------
local OVER, ALL = "MSGID_HORSE_GAME_OVER", "MSGID_HORSE_ALL_BET"
local RACES = {
  { "a pair that is none of the race's", { result = { iID = 1, result = 16, multiple = 5 } } },
  { "a horse that is none of the six", { result = { iID = 1, result = 3, multiple = 15 }, horseData = { { horseId = 7 } } } },
  { "one horse twice", { result = { iID = 1, result = 3, multiple = 15 },
                         horseData = { { horseId = 2 }, { horseId = 2 } } } },
}
tap "SgjUWindow/Return"
wait_for_scene "Lobby_Scene"
sandbox.account { chips = 600 * 1000 }
horse.enter_race()
horse.wait_for_betting()
horse.chip(50)
sandbox.horse { pair = 4 }
horse.stake(3)
wait_for_text("CurBetText", "50")
-- Totals that name an area no board holds: none of them shows.
local before = refusals()
local total = text(horse.area(3, "Me"))
push("HorseRacing", ALL, { areaData = { { areaId = 99, allBet = 1000 }, { areaId = 3, allBet = 4321000 } } })
expect_refused("Horse Racing, totals on area 99", before)
expect(text(horse.area(3, "Me")), total, "Horse Racing: the totals after a list that names no area")
for _, row in ipairs(RACES) do
  local case = "Horse Racing, a race of " .. row[1]
  local race = copy(row[2])
  race.ownAllChips, race.myWin = 777000, 777000
  before = refusals()
  push("HorseRacing", OVER, race)
  expect_refused(case, before)
  frames(30)
  expect(shown "RacetrackPanel", false, case .. ": no race")
end
-- The server's race: its pair "1-3" is the newest of the last races, and the stake lost.
horse.wait_for_finish()
horse.wait_for_board()
expect(text "Histroy/Result", "1-3", "Horse Racing: the server's race")
horse.expect_chips_of_the_sandbox()
arcade.expect_way_on("Horse Racing, after races that cannot be", "horse")
tap "ExitButton"
wait_for_scene "Lobby_Scene"
