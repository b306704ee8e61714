-- Baccarat, Blackjack and Video Poker with a server that sends each of its own messages twice (the room's
-- states, the deal, the others' bets and moves, the turns, the results and the pay-out): each card lies once
-- where it belongs, the own stake shows once, the round ends on the server's chips, everybody's, and the next
-- one plays.
-- The banker tables, Fight the Landlord and Gold Flower have journeys of their own.
local baccarat = require "games.cards.baccarat.steps"
local blackjack = require "games.cards.blackjack.steps"
local videopoker = require "games.cards.videopoker.steps"

-- What the client logs of a bet told it, another's too.
local BET_TOLD = ("协议号：%d"):format(id_number "MSGID_BLACKJAC_BET_RES")

local CASES = {
  {
    game = "Baccarat",
    -- The player's four and five, nine, beat the banker's two and three: one result, paid once.
    play = function()
      local card = baccarat.card
      local NATURAL = { card(4), card(2, 2), card(5, 1), card(3, 3) }
      wait_for "Baccarat/Seat1/Name"
      for round = 1, 2 do
        baccarat.round(NATURAL)
        local before = baccarat.chips_of_the_sandbox()
        baccarat.bet(baccarat.PLAYER, 2, 1, true)
        wait_for_text("Baccarat/Figures2/Own", "10.0")
        frames(10)
        expect(text "Baccarat/Figures2/Own", "10.0", "the stake of round " .. round)
        baccarat.wait_for_result()
        expect(field("Baccarat/PlayerPoints", "Sprite", "spriteName"), "text_player_9")
        expect(field("Baccarat/BankerPoints", "Sprite", "spriteName"), "text_banker_5")
        expect(baccarat.table_says "currentResult", { baccarat.PLAYER }, "the results of round " .. round)
        expect(baccarat.chips_of_the_sandbox(), before + 10000)
        baccarat.expect_chips_on_screen()
        baccarat.expect_seats_as_the_sandbox("round " .. round)
        baccarat.wait_for_ready()
      end
      tap "Baccarat/Return"
    end,
  },
  {
    game = "BlackJack",
    -- Beside a house player, whose 2 and 9 draw a 9 to 20, the player's 10 and 6 draw a 3 and stand on 19
    -- against the banker's 10 and 6, who draws a 2 to 18.
    before = function() sandbox.blackjack { house = 1 } end,
    play = function()
      local card = blackjack.card
      local function says(words) return shown "Dealer/Bubble" and text("Dealer/Label"):find(words, 1, true) ~= nil end
      wait_for "BlackJack/Seat0/Name"
      for round = 1, 2 do
        local case = "round " .. round
        local before = blackjack.chips_of_the_sandbox()
        blackjack.round { card(10), card(2), card(10, 1), card(6), card(9), card(6, 2), card(3), card(9, 1), card(2, 3) }
        wait_for_text("Seat0/Bet/Label", "10.0")
        -- The house player's bet, one chip, as the server told it.
        local bets = #logged(BET_TOLD)
        wait_until(function() return #logged(BET_TOLD) > bets end, case .. ": the house bet", 20)
        local told = logged(BET_TOLD)
        local shown_bet = ("%.1f"):format(tonumber(told[#told]:match('"Chips":%[(%d+)%]')) / 1000)
        blackjack.act("Hit", blackjack.HIT)
        wait_for_text("Seat0/Points/Value", "19", 10)
        frames(10)
        expect(text "Seat0/Points/Value", "19", case .. ": the own hand")
        expect(text "Seat0/Bet/Label", "10.0", case .. ": the own stake")
        expect(text "Seat1/Bet/Label", shown_bet, case .. ": the house player's stake")
        blackjack.act("Stand", blackjack.STAND)
        wait_until(function() return says "results" end, case .. ": the results", 30)
        frames(3)
        -- The bet's chip, and the one the banker pays against it.
        expect(count "BlackJack/Seat0/BetChips/FlyChip", 2, case .. ": the chips of the win")
        wait(0.9)
        expect(text "Seat1/Points/Value", "20", case .. ": the house player's hand")
        expect(text "BankerPoints/Value", "18", case .. ": the banker's hand")
        expect(count "bankergrid/Poker_Model*", 3, case .. ": the banker's cards")
        blackjack.wait_for_result()
        expect(blackjack.chips_of_the_sandbox(), before + 10000)
        blackjack.expect_chips_on_screen()
      end
      tap "BlackJack/Return"
    end,
  },
  {
    game = "VideoPoker",
    -- Three kings once the two held draw three more; the win doubled once, then collected. The machine's
    -- server only answers today, so this holds the machine to the rule once it tells anything unasked.
    play = function()
      local face = videopoker.face
      videopoker.wait_for_deal()
      for round = 1, 2 do
        sandbox.videopoker_deck { cards = { face(13), face(13, 1), face(4), face(7, 2), face(11, 3), face(13, 2), face(2), face(3) } }
        sandbox.videopoker_double { wins = { true } }
        local before = videopoker.chips_of_the_sandbox()
        videopoker.deal(1)
        videopoker.hold(1, 2)
        videopoker.draw()
        videopoker.wait_for_pair()
        tap "Doubleornothing/Collect"
        wait_for_sent(videopoker.COLLECT)
        videopoker.wait_for_deal()
        expect(videopoker.chips_of_the_sandbox() > before, true, "the win of round " .. round)
        wait_for_text("Ground/MyChips/Count", videopoker.shown_chips(videopoker.chips_of_the_sandbox()), 5)
      end
      tap "Videopoker/Return"
    end,
  },
}

preferences { BaccaratDesc = 1, ["21pointDesc"] = 1, videoPokerDesc = 1, doubleOrNothingDesc = 1 }
sign_in_as_guest()
for _, case in ipairs(CASES) do
  if case.before then case.before() end
  push_twice(case.game)
  enter_game(case.game)
  case.play()
  wait_for_scene "Lobby_Scene"
  answer_normally()
end
