-- A deal won as the landlord: the own bid of 3 points, a double, a straight that nobody can follow, a bomb and
-- the rocket (each doubles the multiple), and a last pair: a spring. Then "play on" into a second deal.
local steps = require "games.cards.landlord.steps"
local cards = steps.cards

local suits = {}
local own = cards("3 4 5 6 7 8 9 10 J Q K A 2 2 2 2 j", suits)
local bottom = cards("JJ 3 3", suits)
steps.sit_down { first = 0, deals = { { hands = { own }, bottom = bottom } } }
local before = steps.chips_of_the_sandbox()

steps.wait_for_bid()
wait(2.6)
shot "landlord/bidding"
-- The base stake's label is in the player's language, and follows a switch at the table.
wait_for_text("Stake/Base", "Base bet: 0.5")
local function switch_language(number)
  in_client(("Hall.LanguageSetting.LanguageSelect = %d\nHall.AppFacade.SendNotification('TAB_LANGUAGE')"):format(number))
  frames(2)
end
switch_language(40)
wait_for_text("Stake/Base", "底注：0.5")
switch_language(10)
wait_for_text("Stake/Base", "Base bet: 0.5")
tap "BidBar/Bid3"
expect(wait_for_sent(steps.OPERATE), { robOperate = 3 })
wait_for("DoubleBar/Double", 10)
tap "DoubleBar/Double"
expect(wait_for_sent(steps.OPERATE), { multiple = 1 })

steps.play(cards("3 4 5 6 7 8 9 10 J Q K A"))
shot "landlord/playing"
steps.play(cards("2 2 2 2"))
wait_for_text("Stake/Multiple", "X6", 10)
steps.play { 501, 502 }
wait_for_text("Stake/Multiple", "X12", 10)
steps.play { 203, 303 }

wait_for("Settlement/Continue", 15)
wait(1.5)
shot "landlord/settlement"
expect(steps.chips_of_the_sandbox() > before, true)
steps.expect_chips_on_screen()
tap "Settlement/Continue"
expect(wait_for_sent(steps.CONTINUE), {})
wait_for_gone("Settlement/Continue", 10)
steps.wait_for_bid()
