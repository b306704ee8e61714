-- Every arcade machine after a cut and after three seconds in another app, at each phase of its round: the
-- server's table. What its room data names shows, what it does not name goes, the figures are the server's,
-- the player can play on and leave, and the next round plays. Each machine's phases are a table of cases, each left both ways.
local lhdb = require "games.arcade.lhdb.steps"
local horse = require "games.arcade.horse_racing.steps"
local fruit = require "games.arcade.fruit_machine.steps"
local arcade = require "games.arcade.steps"

local WAYS = { "cut", "background" }
-- Each case is played with the server's replies told once, and told twice: a copy of a reply that no request
-- waits for (a join's, a room data's, a drop's) changes nothing.
local REPLIES = { "once", "twice" }

-- Leaves by a cut of `server` or for 3 s in the background, and waits until the room data of the join that
-- follows has come.
local function leave_until_room(server, room, way, case)
  local rooms = told(room)
  if way == "cut" then cut(server) else background(3) end
  wait_until(function() return told(room) > rooms end, case .. ": the room again", 15)
end

-- Treasure Cave ---------------------------------------------------------------------------------------------
-- At rest: the board stays as the last round left it. While the bonus ball falls: the drop was paid at the server, so the board goes, and the table counts the
-- server's chips with START free. As a drop goes out that the cut loses: the server offers the bonus again,
-- so the board stays, the drop goes once more and pays once. While a round's cascade plays: the board the
-- round left is cleared. As a start of automatic play goes out that the cut loses: automatic play goes on
-- until the chips run short. Each case ends with a round that plays on the server's chips.
local LHDB_START = "MSGID_LHDBR_GAME_START"
local DROP = "MSGID_LHDB_LOOTING_START"
-- To the bonus board of level 3, with its drop sent (and lost, where `lost`).
local function drop(case, lost)
  sandbox.lhdb { level = 3, drill = 14, points = 50 * 1000 }
  sandbox.lhdb { jar = 2 }
  lhdb.play(lhdb.still(6, 1, { [0] = 16 }))
  wait_for "LongZhuTanBao/Drop"
  local drops = #sent(DROP)
  if lost then drop_next(DROP, 1) end
  tap "LongZhuTanBao/Drop"
  wait_until(function() return #sent(DROP) > drops end, case .. ": the drop", 3)
  wait(0.3)
  return drops
end
-- A board that no round of the sweep lays otherwise, with nothing on it that matches.
local LHDB_STILL = lhdb.still(4, 0, { [0] = 4, [5] = 5, [10] = 1, [15] = 2 })
local LHDB_PHASES = {
  -- Between rounds: the board at rest stays the last round's.
  ["rest"] = function()
    lhdb.play(LHDB_STILL)
    return function(case)
      expect(lhdb.board(), lhdb.laid(LHDB_STILL, 4), case .. ": the board at rest")
    end
  end,
  ["the bonus drop"] = function(case)
    local drops = drop(case)
    return function()
      wait_for_gone("LongZhuTanBao", 5)
      expect(#sent(DROP), drops + 1, case)
      expect(lhdb.field "isEnterLongZhuTanBao", false, case)
      expect(lhdb.field "curRank", 1, case)
      expect(lhdb.field "idleGems", 16, case)
    end
  end,
  ["a lost drop"] = function(case)
    local drops = drop(case, true)
    return function()
      wait_for("LongZhuTanBao/Tip/Collect", 20)
      expect(#sent(DROP), drops + 2, case .. ": the drop again")
      tap "LongZhuTanBao/Tip/Collect"
      wait_for_gone("LongZhuTanBao", 5)
      expect(lhdb.field "curRank", 1, case)
    end
  end,
  -- The round that the server settled at its start plays on to its end: its own board, not the board that
  -- the visit opened on, its shares in the WINS column and its win on POINTS, and it rests on its last board.
  ["the cascade"] = function()
    sandbox.lhdb { level = 1, drill = 0, points = 0 }
    local lines, bet = tonumber(text "Lines/Value"), tonumber(text "Bet/Value")
    lhdb.set("Lines", 3)
    lhdb.set("Bet", 5)
    lhdb.start(lhdb.CASCADE)
    wait(1.5)
    return function(case)
      expect(lhdb.field "idleGems", 0, case .. ": the board the visit opened on")
      expect(lhdb.field "gems" > 0, true, case .. ": the round's board")
      wait_until(function() return #find_all "Content/Share" > 0 end, case .. ": the round's shares", 10)
      local last = lhdb.wait_for_last_board()
      expect(lhdb.board(), last, case .. ": the board at rest, the round's last")
      expect(text "Points/Value", "24", case .. ": the round's win")
      lhdb.set("Lines", lines)
      lhdb.set("Bet", bet)
    end
  end,
  -- With 12 chips and rounds of 5: the first round plays, the second start is lost, and after the join the
  -- second round plays and the third cannot.
  ["an automatic start"] = function(case)
    sandbox.account { chips = 12 * 1000 }
    in_client "Hall.PublicProxy.sendShortDataReq()"
    wait_for_text("Total/Value", "12")
    local lines = tonumber(text "Lines/Value")
    lhdb.set("Lines", 5)
    for _ = 1, 3 do sandbox.lhdb { gems = lhdb.still(4) } end
    local starts = #sent(LHDB_START)
    tap "BottomView/Auto"
    wait_until(function() return #sent(LHDB_START) == starts + 1 end, case .. ": the first round", 5)
    drop_next(LHDB_START, 1)
    wait_until(function() return #sent(LHDB_START) == starts + 2 end, case .. ": the second start", 10)
    return function()
      wait_until(function() return #sent(LHDB_START) == starts + 3 end, case .. ": automatic play goes on", 15)
      lhdb.wait_for_end()
      lhdb.wait_for_toast "Not enough chips. Please top up."
      expect(sandbox.account {}.chips, 2000, case .. ": two rounds paid")
      tap "BottomView/Auto"
      expect(lhdb.field "isTuoGuan", false, case .. ": automatic play off")
      lhdb.set("Lines", lines)
    end
  end,
}

lhdb.enter(500)
for _, phase in ipairs { "rest", "the bonus drop", "a lost drop", "the cascade", "an automatic start" } do
  -- The background leaves the table connected, so a request is lost only with a cut.
  local lost = phase == "a lost drop" or phase == "an automatic start"
  for _, way in ipairs(lost and { "cut" } or WAYS) do
    for _, replies in ipairs(REPLIES) do
      local case = ("Treasure Cave, left by %s during %s, replies told %s"):format(way, phase, replies)
      local check = LHDB_PHASES[phase](case)
      if replies == "twice" then answer_twice "Lhdb" end
      leave_until_room("Lhdb", "MSGID_LHDBR_GET_ROOM_DATA", way, case)
      frames(2)
      check(case)
      answer_normally()
      lhdb.expect_chips_of_the_sandbox()
      expect(lhdb.usable "BottomView/Start", true, case .. ": START")
      if phase == "the bonus drop" and way == "cut" and replies == "once" then
        shot "lhdb/back-after-the-drop"
        arcade.shots_at_other_shapes "lhdb/back-after-the-drop"
      end
      arcade.expect_way_on(case, "lhdb")
      lhdb.play(lhdb.still(4))
      lhdb.expect_chips_of_the_sandbox()
    end
  end
end
tap "LhdbWindow/Return"
tap "ExitPanel/Sure"
wait_for_scene "Lobby_Scene"

-- Horse Racing ----------------------------------------------------------------------------------------------
-- During betting: the stakes that the server holds show on the areas and on the BET plate. During the race:
-- the board shows the race's totals and the stake that ran, says that betting is closed, with no countdown
-- running, and shows the race's result, its pair lit and its win, until the next round opens betting. During
-- the result: nothing of the race stays out. After each, the next round's betting opens afresh, on the server's
-- chips. Each is played with the replies told once and told twice.
local HORSE_ROOM = "MSGID_HORSE_GET_ROOM_DATA"

local function fresh_round(case)
  horse.wait_for_betting()
  expect(shown "MidPanel/Closed", false, case .. ": closed")
  expect(shown "RacetrackPanel", false, case .. ": the track")
  expect(text "CurBetText", "0", case .. ": the last round's stakes")
  horse.expect_chips_of_the_sandbox()
end

sandbox.account { chips = 600 * 1000 }
horse.enter_race()
for _, phase in ipairs { "betting", "the race", "the result" } do
  for _, way in ipairs(WAYS) do
    for _, replies in ipairs(REPLIES) do
      local case = ("Horse Racing, left by %s during %s, replies told %s"):format(way, phase, replies)
      horse.wait_for_betting()
      horse.chip(50)
      -- The stake on "1-4" wins.
      sandbox.horse { pair = 3 }
      horse.stake(3)
      wait_for_text("CurBetText", "50")
      if phase == "the race" then wait_until(function() return shown "RacetrackPanel" end, case, 40) end
      if phase == "the result" then horse.wait_for_finish() end
      if replies == "twice" then answer_twice "HorseRacing" end
      leave_until_room("HorseRacing", HORSE_ROOM, way, case)
      frames(2)
      if phase == "betting" then
        expect(text(horse.area(3, "AllArea")), "50", case .. ": the stake on its area")
        expect(text "CurBetText", "50", case .. ": the BET plate")
        horse.expect_chips_of_the_sandbox()
        answer_normally()
        horse.wait_for_finish()
        horse.wait_for_board()
      elseif phase == "the race" then
        expect(shown "MidPanel/Closed", true, case .. ": closed")
        expect(shown "MidPanel/TimeTxt", false, case .. ": the countdown")
        expect(shown "RacetrackPanel", false, case .. ": the track")
        expect(text(horse.area(3, "AllArea")), "50", case .. ": the stake that ran")
        expect(text "CurBetText", "50", case .. ": the BET plate")
        local multiple = tonumber(text(horse.area(3, "Multip")))
        expect(text "CurWinText", tostring(50 * multiple), case .. ": the race's win")
        expect(shown(horse.area(3, "Lit")), true, case .. ": the winning pair lit")
        horse.expect_chips_of_the_sandbox()
        if way == "background" and replies == "once" then
          shot "horse/closed"
          horse.shots_at_other_shapes("horse/closed")
        end
      end
      arcade.expect_way_on(case, "horse")
      answer_normally()
      fresh_round(case)
    end
  end
end
tap "ExitButton"
wait_for_scene "Lobby_Scene"

-- The fruit machine -----------------------------------------------------------------------------------------
-- While the lamps run, during the offer of a guess, as a guess goes out that the cut loses, and in automatic
-- play (while the lamps run, while a win's offer counts down to its collect, and as a start goes out that the
-- cut loses): a spin under way plays on to its lamp and its win, the machine comes to rest on the server's
-- chips with nothing of the spin left, automatic play goes on with the spins it had left, and the next spin
-- plays. The background leaves the machine connected, so a request is lost only with a cut. Each is played
-- with the replies told once and told twice.
local FRUIT_START = "MSGID_FRUIT_GAME_START"

sandbox.account { chips = 20000 * 1000 }
enter_game "Sgju"
wait_for("SgjUWindow/Machine", 30)
fruit.expect_chips_of_the_sandbox()
local LOST = { ["a guess"] = "MSGID_FRUIT_GUESS", ["an automatic start"] = FRUIT_START }
for _, phase in ipairs { "the lamps", "the guess", "a guess", "automatic play", "an automatic offer",
                         "an automatic start" } do
  for _, way in ipairs(LOST[phase] and { "cut" } or WAYS) do
    for _, replies in ipairs(REPLIES) do
      local case = ("the fruit machine, left by %s during %s, replies told %s"):format(way, phase, replies)
      local auto = phase:find("automatic", 1, true) ~= nil
      fruit.stake(0)
      if auto then
        -- A miss, then (for the offer) the small BAR, whose win is collected by itself after 5 s.
        sandbox.sgju { lamps = { phase == "an automatic offer" and 5 or 9 }, prize = 0 }
        sandbox.sgju { lamps = { 9 }, prize = 0 }
        hold("SgjUWindow/Start", 1)
        wait(0.6)
        tap "AutoPanel/Auto100"
      else
        sandbox.sgju { lamps = { 5 }, prize = 0 }
        tap "SgjUWindow/Start"
      end
      if phase == "the guess" or phase == "a guess" then
        wait_for("ComparePanel/Btn/Big", 45)
      elseif phase == "an automatic offer" then
        wait_for("ComparePanel/Clock", 45)
      else
        wait_until(function() return fruit.field "isGaming" end, case, 10)
      end
      if LOST[phase] then
        local asked = #sent(LOST[phase])
        drop_next(LOST[phase], 1)
        if phase == "a guess" then tap "ComparePanel/Btn/Big/Button" end
        wait_until(function() return #sent(LOST[phase]) > asked end, case .. ": the request", 10)
      end
      if replies == "twice" then answer_twice "Sgju" end
      arcade.leave_and_return("Sgju", "MSGID_FRUIT_JOIN_ROOM", way, case, true)
      if phase == "the lamps" then
        -- The spin that was paid for plays on: its lamp, the small BAR, lights and its 25 a chip staked show
        -- on WIN.
        local win = tostring(25 * tonumber(text "TotalBet/Value"))
        wait_until(function() return shown "Lamps/5/LotteryEffect" end, case .. ": the spin's lamp", 30)
        wait_until(function() return text "WinBox/Win" == win end, case .. ": the spin's win", 10)
      end
      if auto then
        -- Automatic play goes on: two more spins start by themselves, and its stop button stays.
        local starts = #sent(FRUIT_START)
        wait_until(function() return #sent(FRUIT_START) >= starts + 2 end, case .. ": automatic play goes on", 60)
        wait_until(function() return shown "SgjUWindow/Stop" end, case .. ": the stop button", 10)
        tap "SgjUWindow/Stop"
      end
      wait_until(function()
        if touchable "SgjUWindow/Collect" then tap "SgjUWindow/Collect" end
        return not fruit.field "isGaming" and not shown "ComparePanel" and
               field("SgjUWindow/Start", "Button", "interactable")
      end, case .. ": the machine at rest", 45)
      answer_normally()
      local starts = #sent(FRUIT_START)
      wait(2)
      expect(#sent(FRUIT_START), starts, case .. ": no spin after the stop")
      fruit.expect_chips_of_the_sandbox()
      arcade.expect_way_on(case, "fruit")
    end
  end
end
local chips = sandbox.account {}.chips
fruit.spin({ 9 }, 0)
fruit.wait_for_betting()
fruit.expect_chips_of_the_sandbox()
expect(sandbox.account {}.chips ~= chips, true)
