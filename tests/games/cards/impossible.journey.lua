-- Values that cannot be, as a faulty server tells them: a card that no pack holds, a seat that does not exist,
-- a stake below nothing. Each row pushes such a message at a table, then plays on: the table refuses the
-- message whole, and the server's real message that follows is taken and shown as if the other had never come.
-- The rows are grouped by table; each table's runner plays its rows in turn.

-- The tables that deal from a shoe, Baccarat and Blackjack, have journeys of their own of such rows.

-- Before the client starts: the banker tables were visited before, so that no rules open there.
preferences { DragonTigerDesc = 1, HHDZDesc = 1, NiuniuDesc = 1 }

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
  { "another player's bet on an area that does not exist, with nothing after it", "alone",
    function(wire, player) return bet(wire, { { Index = 99, Chips = 10000, iPlayerId = player } }) end },
  { "a round's result with a card that no pack holds", "result", function(wire) return wire.over, result_with(wire, 60) end },
  { "a round's result with a card below nothing", "result", function(wire) return wire.over, result_with(wire, -1) end },
  { "a rejoin's snapshot with a card that no pack holds", "snapshot",
    function(wire) return wire.room, snapshot_with(wire, 60) end },
  { "a round's start with a board card that no pack holds", "start",
    function(wire) return wire.start, { time = 15, PubicCardData = { 61 } } end },
}

-- Signed in already, and at each table before (the preferences at the top), so that no rules open.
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
      if kind == "betting" or kind == "alone" or kind == "result" or kind == "snapshot" then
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
      if kind == "alone" then
        wait(0.5)
        check(case, flying(desk), chips, "the chips on the table")
        for i, label in ipairs(totals(desk)) do check(case, label, shown[i], "area total " .. i) end
      elseif kind == "betting" then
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
      -- Whatever came, the table plays on: within its next betting an area takes a stake, Back answers, and
      -- the chips are the server's.
      banker.expect_way_on(desk, case)
    end
  end
  banker.leave(desk)
end
