-- The landlord table takes each of its turns once: a play told for the player while the turn is another's
-- changes nothing, and with every answer sent twice the bid, the double, the plays and the deal's settlement
-- come out as the server's.
local steps = require "games.cards.landlord.steps"
local cards = steps.cards

local suits = {}
local own = cards("3 4 5 6 7 8 9 10 J Q K A 2 2 2 2 j", suits)
local bottom = cards("JJ 3 3", suits)
steps.sit_down { first = 0, deals = { { hands = { own }, bottom = bottom } } }
local before = steps.chips_of_the_sandbox()
steps.wait_for_bid()
local me = sandbox.account {}.id
push("FightLandlord", steps.PLAY, { result = 10000, userId = me, pokerId = cards "3", type = 0 })
wait(1)
expect(count "Seat0/Hand/*", 17)

answer_twice "FightLandlord"
steps.win_sure_deal(true)
wait(1.5)
expect(steps.chips_of_the_sandbox() > before, true)
steps.expect_chips_on_screen()
answer_normally()
