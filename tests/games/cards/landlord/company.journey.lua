-- Between deals another player leaves and a newcomer takes the seat; the next deal starts with the newcomer,
-- and a house player's dropped connection shows on its seat.
local steps = require "games.cards.landlord.steps"
local cards = steps.cards

local suits = {}
local own = cards("3 4 5 6 7 8 9 10 J Q K A 2 2 2 2 j", suits)
local bottom = cards("JJ 3 3", suits)
steps.sit_down { first = 0, deals = { { hands = { own }, bottom = bottom } } }

steps.wait_for_bid()
sandbox.landlord_status { seat = 2, status = 1 }
wait_for("Seat2/Offline", 5)
sandbox.landlord_status { seat = 2, status = 0 }
wait_for_gone("Seat2/Offline", 5)
tap "BidBar/Bid3"
wait_for("DoubleBar/Double", 10)
tap "DoubleBar/NoDouble"
steps.play(cards("3 4 5 6 7 8 9 10 J Q K A"))
steps.play(cards("2 2 2 2"))
steps.play { 501, 502 }
steps.play { 203, 303 }
wait_for("Settlement/Continue", 15)

local before = text "Seat1/Plate/Name"
sandbox.landlord_leave { seat = 1 }
wait_until(function() return shown "Seat1/Plate/Name" and text "Seat1/Plate/Name" ~= before end, "the newcomer", 10)
local newcomer = text "Seat1/Plate/Name"
shot "landlord/newcomer"
tap "Settlement/Continue"
wait_for_sent(steps.CONTINUE)
steps.wait_for_bid()
expect(text "Seat1/Plate/Name", newcomer)
