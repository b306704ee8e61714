-- The table after a cut and after 3 s in the background, at each phase of a round (a bet placed, the own
-- turn, the results): the bet and the hand are the server's, the round plays on or is over as the server has
-- it, and the next round opens with nothing of it left and the server's chips.
local steps = require "games.cards.blackjack.steps"
local card = steps.card
local JOIN = "MSGID_BLACKJACK_JOIN_REQ"

local function says(words) return shown "Dealer/Bubble" and text("Dealer/Label"):find(words, 1, true) ~= nil end

steps.sit_down {}
wait_for_sent(JOIN)
for _, phase in ipairs { "betting", "turn", "results" } do
  for _, way in ipairs { "cut", "background" } do
    local case = ("left by %s during %s"):format(way, phase)
    -- The player's 10 and 6 stand against the banker's 10 and 7.
    steps.round { card(10), card(10, 1), card(6), card(7) }
    wait_for_text("Seat0/Bet/Label", "10.0")
    if phase ~= "betting" then steps.turn() end
    if phase == "results" then
      steps.act("Stand", steps.STAND)
      wait_until(function() return says "results" end, case, 30)
    end
    local joins = #sent(JOIN)
    if way == "cut" then cut "BlackJack" else background(3) end
    wait_until(function() return #sent(JOIN) > joins end, case .. ": the join again", 15)
    wait(1)
    if phase ~= "results" then
      wait_for_text("Seat0/Bet/Label", "10.0", 10)
      steps.turn()
      wait_for_text("Seat0/Points/Value", "16", 5)
      steps.act("Stand", steps.STAND)
    end
    wait_for_text_containing("Dealer/Label", "Shuffling", 30)
    steps.wait_for_bets()
    expect(shown "Seat0/Bet", false, case .. ": the last round's bet")
    expect(shown "BlackJack/Hit", false, case .. ": the last round's buttons")
    steps.expect_chips_on_screen()
  end
end
