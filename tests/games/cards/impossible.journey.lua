-- Values that cannot be, as a faulty server tells them: a card that no pack holds, a seat that does not exist,
-- a stake below nothing. Each row pushes such a message at a table, then plays on: the table refuses the
-- message whole, and the server's real message that follows is taken and shown as if the other had never come.
-- The rows are grouped by table; each table's runner plays its rows in turn.

-- Baccarat and Blackjack: rows of a card outside the pack, a card for the other side, or a place, hand or seat
-- that the table has not, each told just before the server's real message in a round of its own; the message
-- is refused and logged before it counts as told.

preferences { BaccaratDesc = 1, ["21pointDesc"] = 1 }

-- Fails with the row's words where what the table shows is not what it should be.
local function check(what, shown_now, wanted, seen)
  if shown_now ~= wanted then error(("%s: %s reads %s"):format(what, seen, tostring(shown_now)), 2) end
end

-- Fight the Landlord: each row comes at an own turn to lead of the deal that the player wins as landlord, and
-- the row's real play follows; a play of cards that no pack holds is neither the seat's move nor one to beat.
local landlord = require "games.cards.landlord.steps"
local cards = landlord.cards
local LANDLORD = {
  { "a play of a card that no pack holds", { 999 }, cards "3 4 5 6 7 8 9 10 J Q K A", 8 },
  { "a play of a card of no suit and one below nothing", { 0, -5 }, cards("2 2 2 2"), 4 },
}

landlord.sit_down { first = 0, deals = { landlord.sure_deal() } }
local me = sandbox.account {}.id
landlord.wait_for_bid()
tap "BidBar/Bid3"
wait_for("DoubleBar/Double", 10)
tap "DoubleBar/NoDouble"
for _, row in ipairs(LANDLORD) do
  local what, told, real, left = table.unpack(row)
  landlord.wait_for_play()
  push("FightLandlord", landlord.PLAY, { result = 10000, userId = me, pokerId = told, type = 0 })
  wait(0.5)
  check(what, shown "PlayBar/Hint", true, "the own play bar")
  check(what, count "Seat0/Hand/*", #real + left, "the own hand")
  landlord.play(real)
  wait(1)
  check(what, count "Seat0/Hand/*", left, "the own hand after the real play")
end
landlord.play { 501, 502 }
landlord.play { 203, 303 }
wait_for("Settlement/Continue", 15)
wait_for_scene("Lobby_Scene", 40)
wait_for_lobby()

-- The three-card table: each row comes at the own first turn of a game against the house's follows, which
-- then plays a raise, a look, a raise and a comparison to the game's end, each growing the pot once.
local flower = require "games.cards.gold_flower.steps"
local FLOWER = {
  { "a comparison with a seat that does not exist, for a stake below nothing", flower.COMPARE,
    { lCompareUsers = { 0, 7 }, zCompareUser = 0, lLostUser = 7, lScore = -3000, lCurrentUser = 0, wCurRough = 1,
      lTag = 0 } },
  { "a comparison that an empty seat loses to the house", flower.COMPARE,
    { lCompareUsers = { 1, 3 }, zCompareUser = 1, lLostUser = 3, lScore = 2000, lCurrentUser = 0, wCurRough = 1,
      lTag = 0 } },
  { "a stake of a seat that does not exist", flower.ADD,
    { lAddScoreUser = 6, lScore = 5000, lCurrentUser = 0, lCurrentTimes = 5, wCurRough = 1, wAddTag = 1 } },
  { "a stake below nothing", flower.ADD,
    { lAddScoreUser = 1, lScore = -2000, lCurrentUser = 0, lCurrentTimes = 1, wCurRough = 1, wAddTag = 2 } },
  { "the house's give-up that hands the turn to a seat that does not exist", flower.GIVE_UP,
    { GiveUpUserSeatID = 1, CurrentUserSeatID = 9, wCurRough = 1 } },
  { "the own look at cards that no pack holds", flower.LOOK,
    { CurrentUserSeatID = 0, UserCardArray = { 60, 0, -1 }, wCurRough = 1 } },
  { "a game's end that shows the own hand with a card that no pack holds", "MSGID_GOLDFLOWER_GAME_OVER",
    { lGameScore = { "+5", "-5" }, CbCardData = { { lCardData = { 99, 1, 2 } }, { lCardData = { 3, 4, 5 } } },
      wCurRough = 1 } },
}

for _, row in ipairs(FLOWER) do
  local what, id, message = table.unpack(row)
  flower.sit_down { signed_in = true, house = 1, deals = { { flower.hand "A0 A1 K2", flower.hand "20 51 92" } },
                    moves = { [1] = { "follow", "follow", "follow" } } }
  local before = flower.chips_of_the_sandbox()
  flower.wait_for_turn(20)
  push("GoldFlower", id, message)
  wait(0.5)
  check(what, shown "ComparePanel/Vs", false, "the comparison's VS")
  check(what, text "CenterPanel/AllBetNum/Num", "2", "the pot")
  check(what, flower.can_tap "BottomPanel/followBtn", true, "the own turn's follow")
  -- The real game, whose pots and stakes the steps check as they come.
  flower.raise_look_raise_compare()
  expect(flower.chips_of_the_sandbox(), before + 8000)
  flower.expect_chips_on_screen()
  wait_for_scene("Lobby_Scene", 30)
  wait_for_lobby()
end

local baccarat = require "games.cards.baccarat.steps"
local blackjack = require "games.cards.blackjack.steps"

local function own_id() return sandbox.account {}.id end

local bcard = baccarat.card
-- The player's four and five, nine, beat the banker's two and three.
local NATURAL = { bcard(4), bcard(2, 2), bcard(5, 1), bcard(3, 3) }
-- The player's 2 and 3 draw a 4 to nine against the banker's standing seven.
local THIRD = { bcard(2), bcard(3, 1), bcard(3, 2), bcard(4, 3), bcard(4, 1) }
local DEAL, THIRD_CARD = "MSGID_BJL_ROOM_FAPAI_RES", "MSGID_BJL_ROOM_BUPAI_RES"

local function baccarat_cards()
  return count "Baccarat/Cards/CardTable/Player*" + count "Baccarat/Cards/CardTable/Banker*"
end

local BACCARAT = {
  game = "Baccarat",
  enter = function()
    sandbox.baccarat { idle = false }
    enter_game "Baccarat"
    wait_for "Baccarat/Seat1/Name"
  end,
  at = {
    close = baccarat.wait_for_close,
    squeeze = function()
      wait_until(function() return baccarat.table_says "curGameStateType" == 1 end, "the squeeze", 40)
    end,
  },
  round = function(row)
    baccarat.round(row.cards or NATURAL)
    row.before = baccarat.chips_of_the_sandbox()
    baccarat.bet(baccarat.PLAYER, 2, 1, true)
    wait_for_text("Baccarat/Figures2/Own", "10.0")
  end,
  check = function(row, case)
    local cards = row.cards or NATURAL
    wait_until(function() return #(baccarat.table_says "currentResult" or {}) > 0 end, case .. ": the result", 60)
    expect(baccarat_cards(), #cards, case .. ": the cards on the table")
    wait(3)
    expect(field("Baccarat/PlayerPoints", "Sprite", "spriteName"), "text_player_9", case .. ": the player's points")
    expect(field("Baccarat/BankerPoints", "Sprite", "spriteName"),
           cards == NATURAL and "text_banker_5" or "text_banker_7", case .. ": the banker's points")
    expect(baccarat.table_says "currentResult", { baccarat.PLAYER }, case .. ": the result")
    expect(baccarat.chips_of_the_sandbox(), row.before + 10000, case .. ": the win")
    baccarat.expect_chips_on_screen()
    baccarat.wait_for_ready()
  end,
  rows = {
    { "a face of 60", at = "close", { DEAL, { iCardId = 1, iPaiMian = 60, iWho = 1 } } },
    { "a face of 0", at = "close", { DEAL, { iCardId = 1, iPaiMian = 0, iWho = 1 } } },
    { "a face of -1", at = "close", { DEAL, { iCardId = 3, iPaiMian = -1, iWho = 1 } } },
    { "the player's first card for the banker", at = "close", { DEAL, { iCardId = 1, iPaiMian = 7, iWho = 2 } } },
    { "a place that the hand has not", at = "close", { DEAL, { iCardId = 9, iPaiMian = 7, iWho = 1 } } },
    { "a third card of 60", cards = THIRD, at = "squeeze", { THIRD_CARD, { iCardId = 5, iPaiMian = 60, iWho = 1 } } },
    { "a third card for no side", cards = THIRD, at = "squeeze", { THIRD_CARD, { iCardId = 5, iPaiMian = 9, iWho = 3 } } },
    {
      "a seat that the table has not",
      play = function(case)
        baccarat.wait_for_bets()
        local name = text "Baccarat/Seat1/Name"
        push("Baccarat", "MSGID_BJL_ROOM_CHANGESEAT_RES", { iResultId = 10000, iPlayerID = own_id(), iSeatID = 99 })
        frames(10)
        expect({ shown "Baccarat/Seat1/Plate", text "Baccarat/Seat1/Name" }, { true, name }, case .. ": the own seat")
        -- The server's real move shows.
        tap "Baccarat/Seat2"
        expect(wait_for_sent(baccarat.SEAT), { iPlayerID = own_id(), iSeatID = 2 })
        wait_for_text("Baccarat/Seat2/Name", name, 10)
        expect(shown "Baccarat/Seat1/Plate", false, case .. ": the seat left")
      end,
    },
  },
  leave = function() tap "Baccarat/Return" end,
}

local card = blackjack.card
-- Beside a house player, whose 2 and 9 draw a 9 to 20, the player's 10 and 6 draw a 3 and stand on 19 against
-- the banker's 10 and 6, who draws a 2 to 18.
local HAND = { card(10), card(2), card(10, 1), card(6), card(9), card(6, 2), card(3), card(9, 1), card(2, 3) }
local function house() return sandbox.house_players()[1].id end
local FIRST_DEAL, DRAWN, BANKER_TURN =
  "MSGID_BLACKJAC_ASSIGNPOKERFIRST_RES", "MSGID_BLACKJAC_PLAYGETCARD_RES", "MSGID_BLACKJAC_BANKERGETCARD_RES"
local function drawn(hand, cardId, points)
  return function()
    return { iResultId = 10000, iPlayerID = house(), stCard = { iCardId = cardId, iPlayerID = house() },
             iFirstQueue = hand, iPlayerPoint = points }
  end
end
local function says(words) return shown "Dealer/Bubble" and text("Dealer/Label"):find(words, 1, true) ~= nil end

local BLACKJACK = {
  game = "BlackJack",
  enter = function()
    sandbox.blackjack { house = 1 }
    enter_game "BlackJack"
    wait_for "BlackJack/Seat0/Name"
  end,
  at = {
    bet = function() end,
    turn = blackjack.turn,
    dealt = function() wait_for_text("Seat1/Points/Value", "11", 20) end,
  },
  round = function(row)
    row.before = blackjack.chips_of_the_sandbox()
    blackjack.round(HAND)
    wait_for_text("Seat0/Bet/Label", "10.0")
  end,
  check = function(row, case)
    blackjack.act("Hit", blackjack.HIT)
    wait_for_text("Seat0/Points/Value", "19", 10)
    blackjack.act("Stand", blackjack.STAND)
    wait_until(function() return says "results" end, case .. ": the results", 30)
    wait(0.9)
    expect({ text "Seat0/Points/Value", text "Seat1/Points/Value", text "BankerPoints/Value",
             field("Seat0/Points/Result", "Sprite", "spriteName") }, { "19", "20", "18", "ico_bj_win" },
           case .. ": the hands")
    expect({ count "mypokergrid/Poker_Model*", count "leftplayergrid/Poker_Model*", count "leftplayergrid1/Poker_Model*",
             count "bankergrid/Poker_Model*" }, { 3, 3, 0, 3 }, case .. ": the cards")
    blackjack.wait_for_result()
    expect(blackjack.chips_of_the_sandbox(), row.before + 10000, case .. ": the win")
    blackjack.expect_chips_on_screen()
  end,
  rows = {
    {
      "a first deal of cards that the pack has not", at = "bet",
      { FIRST_DEAL, function()
          return { astPokerList = { { iCardId = 60, iPlayerID = own_id() }, { iCardId = 0, iPlayerID = 0 },
                                    { iCardId = -1, iPlayerID = own_id() }, { iCardId = 5, iPlayerID = 0 } } }
        end },
    },
    { "a drawn card of 53", at = "dealt", { DRAWN, drawn(0, 53, 11) } },
    { "a drawn card for a hand that the seat has not", at = "dealt", { DRAWN, drawn(3, 9, 9) } },
    {
      "a result whose hidden card the pack has not", at = "turn",
      { "MSGID_BLACKJAC_FINALRESULT_RES", function()
          return { iResultId = 10000, iPlayerID = own_id(), iPlayerPoint1 = 5, iBankerPoints = 18, iBankerAnPai = 61,
                   stChipin = { iLongValue = 10000 }, sttotalChips = { iLongValue = 1 } }
        end },
    },
    {
      "a banker's card that the pack has not", at = "turn",
      { BANKER_TURN, { iBankerPoint = 18, iBankerAnPai = 70, astBankerCards = { { iCardId = 99, iPlayerID = 0 } } } },
    },
  },
  leave = function() tap "BlackJack/Return" end,
}

-- The tables that deal from a shoe: each is entered from the lobby and plays its rows one round each, `at`
-- waiting for the row's moment before its messages go out and the table's `check` reading the felt.
local TABLES = { BACCARAT, BLACKJACK }

for _, shoe in ipairs(TABLES) do
  shoe.enter()
  for _, row in ipairs(shoe.rows) do
    local case = shoe.game .. ", " .. row[1]
    if row.play then
      row.play(case)
    else
      shoe.round(row)
      shoe.at[row.at]()
      local refused = #logged "cannot be"
      for i = 2, #row do
        local body = row[i][2]
        push(shoe.game, row[i][1], type(body) == "function" and body() or body)
      end
      wait_until(function() return #logged "cannot be" >= refused + #row - 1 end, case .. ": refused and logged", 5)
      shoe.check(row, case)
    end
  end
  shoe.leave()
  wait_for_scene "Lobby_Scene"
end

-- The banker tables: the rows of a kind come at each table that has such messages, a bet's and a seat's while
-- betting is open, a result's a few seconds before the server's own, a start's just before the server's. What a
-- refused message changes: none of the chips, totals, seats, betting or cards; the real one then shows.
local banker = require "games.cards.banker.steps"
local WIRES = {
  niuniu = { room = "MSGID_NIUNIU_GET_ROOM_DATA", bet = "MSGID_NIUNIU_BETTING", over = "MSGID_NIUNIU_OVER_GAME", sit = "MSGID_NIUNIU_SIT_DOWN",
             entries = 5, hands = { 0, 1, 2, 3, 4 }, cards = 5, last_seat = 8, serial = "serialNum",
             shown_cards = { "Niuniu/*/Hand*/Card*" } },
  red_black = { room = "MSGID_HHDZ_GET_ROOM_DATA", bet = "MSGID_HHDZ_BETTING", over = "MSGID_HHDZ_OVER_GAME", sit = "MSGID_HHDZ_SIT_DOWN", entries = 3,
                hands = { 1, 2 }, cards = 3, last_seat = 5, serial = "serialNum", shown_cards = { "HHDZ/Hand*/Card*" } },
  dragon_tiger = { room = "MSGID_LH_GET_ROOM_DATA", bet = "MSGID_LH_BETTING", over = "MSGID_LH_OVER_GAME", sit = "MSGID_LH_SIT_DOWN", entries = 3,
                   hands = { 1, 2 }, cards = 1, last_seat = 5, serial = "serialNum",
                   shown_cards = { "DragonTigerWindow/Hand*/Card*" } },
  cowboy = { room = "MSGID_COWBOY_GET_ROOM_DATA", bet = "MSGID_COWBOY_BETTING", over = "MSGID_COWBOY_OVER_GAME", sit = "MSGID_COWBOY_SIT_DOWN",
             start = "MSGID_COWBOY_START_GAME", entries = 13, hands = { 1, 2 }, cards = 5, hole = true, board = true,
             last_seat = 7, serial = "cowserialNum",
             shown_cards = { "CowBoy/Board/Slot*/Card", "CowBoy/CowboyHand/Slot*/Card", "CowBoy/BullHand/Slot*/Card" } },
}

-- A result whose hands hold `card` among cards of the pack.
local function result_with(wire, card)
  local positions = {}
  for entry = 0, wire.entries - 1 do
    local position = { BettingChips = 0, WinIndexMoney = entry == 1 and 1000 or -1000 }
    for _, hand in ipairs(wire.hands) do
      if hand == entry then
        position.CardId = {}
        for i = 1, wire.cards do position.CardId[i] = i == 1 and card or 20 + i end
        if wire.hole then position.HandCardId = { 30, card } end
      end
    end
    positions[#positions + 1] = position
  end
  return { PosData = positions, PubicCardData = wire.board and { 1, 2, 3, 4, card } or nil }
end

-- A snapshot of a round settling whose hands hold `card` among cards of the pack.
local function snapshot_with(wire, card)
  local told = result_with(wire, card)
  return { canChips = 0, PosData = told.PosData, iLastTime = 5, pubilcCards = wire.board and { 1, 2, card } or nil }
end

-- Every card that `wire`'s table shows is a card of the pack, or a back; at least `turned` of them face up.
local function expect_cards_of_the_pack(what, wire, turned)
  local faces = 0
  for _, pattern in ipairs(wire.shown_cards) do
    for _, card in ipairs(find_all(pattern)) do
      -- A card's picture is named as the card is; only the card itself knows which it is.
      local known, serial = pcall(field, card, "Niu_Poker", wire.serial)
      serial = known and serial or 0
      if serial ~= 0 and (serial < 1 or serial > 52) then
        error(("%s: %s shows the card %d"):format(what, driver.path_of(card), serial), 2)
      end
      if serial ~= 0 then faces = faces + 1 end
    end
  end
  if faces < turned then error(("%s: %d cards face up, not %d"):format(what, faces, turned), 2) end
end

local REFUSED = "that cannot be, naming"
local function betting(desk) return field(desk.window, desk.class, "betting") end
local function flying(desk) return count(desk.window .. "/Chips/FlyChips") end
local function totals(desk)
  local shown = {}
  for _, label in ipairs(find_all(desk.window .. "/Area*/Total")) do shown[#shown + 1] = text(label) end
  return shown
end

-- Each row: its words, when it comes, the message that the faulty server tells (from the table's wire and the
-- house player it names), and for the rows that come while betting is open the real one, which the row tells
-- too; the others' real one is the server's own.
local function bet(wire, bets, repeat_) return wire.bet, { iRet = 10000, iContiueBet = repeat_, PokerBettingData = bets } end
local function sit(wire, seat)
  return wire.sit, { iRet = 10000, iPlayerId = 4242, szNickName = "Stray Seat", iChips = 50000, iSeatID = seat }
end
local BANKER = {
  { "another player's bet on an area that does not exist", "betting",
    function(wire, player) return bet(wire, { { Index = 99, Chips = 10000, iPlayerId = player } }) end,
    function(wire, player, desk) return bet(wire, { { Index = desk.area, Chips = 10000, iPlayerId = player } }) end },
  { "another player's repeat with a stake below nothing", "betting",
    function(wire, player, desk)
      return bet(wire, { { Index = desk.area, Chips = 10000, iPlayerId = player },
                         { Index = desk.area + 1, Chips = -5000, iPlayerId = player } }, true)
    end,
    function(wire, player, desk) return bet(wire, { { Index = desk.area, Chips = 10000, iPlayerId = player } }, true) end },
  { "a player sat on a seat that does not exist", "betting", function(wire) return sit(wire, 99) end,
    function(wire) return sit(wire, wire.last_seat) end, "Stray Seat" },
  { "a round's result with a card that no pack holds", "result", function(wire) return wire.over, result_with(wire, 60) end },
  { "a round's result with a card below nothing", "result", function(wire) return wire.over, result_with(wire, -1) end },
  { "a rejoin's snapshot with a card that no pack holds", "snapshot",
    function(wire) return wire.room, snapshot_with(wire, 60) end },
  { "a round's start with a board card that no pack holds", "start",
    function(wire) return wire.start, { time = 15, PubicCardData = { 61 } } end },
}

-- Signed in already, and at each table before, so that no rules open.
preferences { DragonTigerDesc = 1, HHDZDesc = 1, NiuniuDesc = 1 }
banker.signed_in = true
for _, name in ipairs { "niuniu", "red_black", "dragon_tiger", "cowboy" } do
  local desk, wire = banker.TABLES[name], WIRES[name]
  local steps = require(desk.steps)
  banker.enter(desk)
  sandbox[desk.control] { house = false }
  local player = sandbox.house_players()[6].id
  for _, row in ipairs(BANKER) do
    local what, kind, told, real, seated = table.unpack(row)
    local id, message = told(wire, player, desk)
    if id then
      local case = ("%s, %s"):format(desk.game, what)
      local refusals = #logged(REFUSED)
      if kind == "betting" or kind == "result" or kind == "snapshot" then
        steps.wait_for_betting(40)
        wait_until(function() return betting(desk) end, case .. ": betting", 40)
      else
        -- Just before the server's own start.
        wait_until(desk.dealing, case .. ": the deal", 40)
        wait_until(function()
          local server = sandbox[desk.control] {}
          return not server.betting and server.left < 0.6
        end, case .. ": the end of the round", 40)
      end
      local chips, shown, watching = flying(desk), totals(desk), field(desk.window, desk.class, "watchNum")
      if kind == "snapshot" then
        -- The rejoin's first snapshot is the faulty one; the join asks again, and the server's follows.
        local asked = #sent(id)
        reply_next(id, id, message)
        cut(desk.game)
        wait_until(function() return #sent(id) > asked end, case .. ": the snapshot asked", 20)
        wait(0.5)
      else
        push(desk.game, id, message)
      end
      check(case, #logged(REFUSED) > refusals, true, "the refusal in the log")
      if kind == "betting" then
        wait(0.5)
        check(case, flying(desk), chips, "the chips on the table")
        for i, label in ipairs(totals(desk)) do check(case, label, shown[i], "area total " .. i) end
        check(case, field(desk.window, desk.class, "watchNum"), watching, "the count of players without a seat")
        push(desk.game, real(wire, player, desk))
        if seated then
          wait_for(desk.window .. "/Seats/Seat*/Name/=" .. seated, 5)
        else
          wait(1)
          check(case, flying(desk) > chips, true, "the real bet's chips laid")
        end
      elseif kind == "snapshot" then
        check(case, betting(desk), true, "betting after the snapshot that cannot be")
        expect_cards_of_the_pack(case, wire, 0)
        wait_until(function() return #sent(id) > 1 and #logged(REFUSED) > refusals end, case, 5)
        -- The server's own snapshot, and its round to the end.
        local asked = #sent(id)
        wait_until(function() return #sent(id) > asked end, case .. ": the snapshot asked again", 20)
        wait(1)
        steps.expect_wallet()
        wait_until(desk.dealing, case .. ": the deal", 40)
        banker.expect_fresh_round(desk, case)
      elseif kind == "result" then
        wait(0.5)
        check(case, betting(desk), true, "betting after the result that cannot be")
        -- The server's own result: its cards, its totals and its chips.
        wait_until(desk.dealing, case .. ": the server's result", 40)
        wait_until(function() return banker.face_up(desk.last_card) end, case .. ": the cards open", 20)
        expect_cards_of_the_pack(case, wire, 2)
        banker.expect_area_totals(desk, case)
        banker.expect_fresh_round(desk, case)
      else
        wait_until(function() return betting(desk) end, case .. ": the server's start", 20)
        expect_cards_of_the_pack(case, wire, 1)
      end
    end
  end
  banker.leave(desk)
end
