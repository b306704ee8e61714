-- The landlord table with a server that sends each of its own messages twice (the deal, whose turn it is, the
-- others' bids and plays, the multiple, the deal's end): the bottom cards join the hand once, each play and
-- each multiple counts once, and the deal ends on the server's chips.
local steps = require "games.cards.landlord.steps"

push_twice "FightLandlord"
steps.sit_down { first = 0, deals = { steps.sure_deal() } }
local before = steps.chips_of_the_sandbox()
steps.wait_for_bid()
expect(count "Seat0/Hand/*", 17)
steps.win_sure_deal(true)
wait(1.5)
expect(steps.chips_of_the_sandbox() > before, true)
steps.expect_chips_on_screen()
answer_normally()
