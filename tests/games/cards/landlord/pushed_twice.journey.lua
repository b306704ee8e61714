-- The landlord table with a server that sends each of its own messages twice (the deal, whose turn it is, the
-- others' bids and plays, the multiple, the deal's end): the bottom cards join the hand once, each play and
-- each multiple counts once, and the deal ends on the server's chips.
local steps = require "games.cards.landlord.steps"
local cards = steps.cards

local suits = {}
local own = cards("3 4 5 6 7 8 9 10 J Q K A 2 2 2 2 j", suits)
local bottom = cards("JJ 3 3", suits)
push_twice "FightLandlord"
steps.sit_down { first = 0, deals = { { hands = { own }, bottom = bottom } } }
local before = steps.chips_of_the_sandbox()
steps.wait_for_bid()
expect(count "Seat0/Hand/*", 17)
tap "BidBar/Bid3"
wait_for("DoubleBar/Double", 10)
wait(1)
expect(count "Seat0/Hand/*", 20)
tap "DoubleBar/Double"
steps.play(cards("3 4 5 6 7 8 9 10 J Q K A"))
wait(1)
expect(count "Seat0/Hand/*", 8)
steps.play(cards("2 2 2 2"))
wait_for_text("Stake/Multiple", "X6", 10)
steps.play { 501, 502 }
wait_for_text("Stake/Multiple", "X12", 10)
wait(1)
expect(text "Stake/Multiple", "X12")
steps.play { 203, 303 }
wait_for("Settlement/Continue", 15)
wait(1.5)
expect(steps.chips_of_the_sandbox() > before, true)
steps.expect_chips_on_screen()
answer_normally()
