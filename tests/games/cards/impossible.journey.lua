-- Values that cannot be, as a faulty server tells them: a card that no pack holds, a seat that does not exist,
-- a stake below nothing. Each row pushes such a message at a table, then plays on: the table refuses the
-- message whole, and the server's real message that follows is taken and shown as if the other had never come.
-- The rows are grouped by table; each table's runner plays its rows in turn.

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

