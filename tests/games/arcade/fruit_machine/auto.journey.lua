-- Automatic play: the tray under a long press, 100 spins stopped by hand, and a win that collects itself after
-- five seconds before the next spin.
local steps = require "games.arcade.fruit_machine.steps"
local START = "MSGID_FRUIT_GAME_START"

steps.enter(20000)
steps.stake(7)
hold("SgjUWindow/Start", 1)
wait(0.6)
shot "fruit/auto-tray"

sandbox.sgju { lamps = { 9 } }
sandbox.sgju { lamps = { 4 } }
tap "AutoPanel/Auto100"
expect(text "SgjUWindow/Stop/Value", "100")
wait_until(function() return text "SgjUWindow/Stop/Value" == "99" end, "the first automatic spin", 5)
steps.wait_for_stop()
wait_until(function() return #sent(START) == 2 end, "the second automatic spin", 5)
wait_until(function() return text "SgjUWindow/Stop/Value" == "98" end, "the second spin's count", 2)
shot "fruit/auto-running"
tap "SgjUWindow/Stop"
expect(shown "SgjUWindow/Stop", false)
steps.wait_for_stop()
steps.wait_for_betting()
wait(3)
expect(#sent(START), 2)
steps.expect_chips_of_the_sandbox()

-- An apple wins: the guess is offered for five seconds, then the win is collected and the next spin starts.
sandbox.sgju { lamps = { 6 } }
sandbox.sgju { lamps = { 9 } }
hold("SgjUWindow/Start", 1)
wait(0.6)
tap "AutoPanel/Auto300"
wait_for("ComparePanel/Clock", 20)
expect(text "ComparePanel/Clock/Time", "5")
expect(shown "SgjUWindow/Stop", false)
wait(1.2)
expect(text "ComparePanel/Clock/Time", "4")
shot "fruit/auto-countdown"
wait_until(function() return #sent(START) == 4 end, "the spin after the collect", 6)
expect(#sent "MSGID_FRUIT_GUESS", 0)
expect(shown "ComparePanel", false)
wait_until(function() return text "SgjUWindow/Stop/Value" == "298" end, "the count after the collect", 2)
tap "SgjUWindow/Stop"
steps.wait_for_stop()
steps.wait_for_betting()
steps.expect_chips_of_the_sandbox()
