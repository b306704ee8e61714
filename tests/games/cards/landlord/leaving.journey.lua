-- The ways out: the return button during a deal asks first, and going out for good, after which the lobby
-- says what the deal that played on brought once it ends; between deals it leaves at once; and the
-- settlement's own countdown leaves by itself.
local steps = require "games.cards.landlord.steps"
local cards = steps.cards

local suits = {}
local own = cards("3 4 5 6 7 8 9 10 J Q K A 2 2 2 2 j", suits)
local bottom = cards("JJ 3 3", suits)
steps.sit_down { first = 0, deals = { { hands = { own }, bottom = bottom } } }
local before = steps.chips_of_the_sandbox()

-- During the deal: the confirmation, which can be closed, then the exit.
steps.wait_for_bid()
tap "Return"
wait_for("ExitPanel/Sure", 5)
shot "landlord/leave-confirm"
tap "ExitPanel/Close"
wait_for_gone("ExitPanel/Sure", 5)
expect(#sent(steps.EXIT), 0)
tap "Return"
tap "ExitPanel/Sure"
wait_for_sent(steps.EXIT)
wait_for_scene("Lobby_Scene", 20)

-- The seat plays on by its timer and wins; once the deal ends the lobby says so, with the chips the server holds.
wait_for_lobby()
wait_for_text_containing("OperaAlert", "The deal you left won", 90)
local won = steps.chips_of_the_sandbox() - before
expect(won > 0, true)
expect(text "OperaAlert", ("The deal you left won %d.%02d; it is in your chips."):format(won // 1000, won % 1000 // 10))
local chips = steps.chips_of_the_sandbox()
local whole = tostring(chips // 1000):reverse():gsub("(%d%d%d)", "%1,"):reverse():gsub("^,", "")
wait_for_text("MainPage/Chips/Value", ("%s.%02d"):format(whole, chips % 1000 // 10), 5)

-- Between deals, once the deal that played on without the player has ended: at once.
enter_game("FightLandlord")
wait_for("Seat0/Info/Plate/Name", 20)
wait_for("Waiting", 20)
local exits = #sent(steps.EXIT)
tap "Return"
wait_until(function() return #sent(steps.EXIT) > exits end, "the exit request", 5)
expect(shown "ExitPanel/Sure", false)
wait_for_scene("Lobby_Scene", 20)

-- The settlement counts down and leaves for the lobby by itself.
wait_for_lobby()
sandbox.landlord_deal { hands = { own }, bottom = bottom }
enter_game("FightLandlord")
steps.wait_for_bid()
tap "BidBar/Bid3"
wait_for("DoubleBar/Double", 10)
tap "DoubleBar/NoDouble"
steps.play(cards("3 4 5 6 7 8 9 10 J Q K A"))
steps.play(cards("2 2 2 2"))
steps.play { 501, 502 }
steps.play { 203, 303 }
wait_for("Settlement/Tick", 15)
exits = #sent(steps.EXIT)
wait_for_scene("Lobby_Scene", 40)
expect(#sent(steps.EXIT), exits)
