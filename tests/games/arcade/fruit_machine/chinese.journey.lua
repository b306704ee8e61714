-- The fruit machine in Chinese: its buttons' pictures and texts follow the language.
local steps = require "games.arcade.fruit_machine.steps"

language(40)
steps.enter(20000)
steps.stake(4, 2)
steps.spin({ 0 }, 0)
wait_for "ComparePanel/Btn/Big"
shot "fruit/chinese"
expect_apart("SgjUWindow", "Collect", "Start")
tap "SgjUWindow/Collect"
steps.expect_chips_of_the_sandbox()

-- Its refusals speak the language too.
steps.wait_for_betting()
tap "SgjUWindow/Cancel"
for _ = 1, 6 do tap "ChipSize/Add" end
steps.stake(2, 6)
steps.wait_for_toast "超过区域下注限制"
expect(text "Area2/Bet", "500")
