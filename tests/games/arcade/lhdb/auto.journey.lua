-- Auto play: switched on while idle it starts at once, each round's end starts the next, and too few chips stall
-- it with every button usable; switched off, the pictures come back.
local steps = require "games.arcade.lhdb.steps"

steps.enter(12)
steps.set("Lines", 5)
for _ = 1, 3 do sandbox.lhdb { gems = steps.still(4) } end
tap "BottomView/Auto"
wait_until(function() return #sent "MSGID_LHDBR_GAME_START" == 1 end, "the first round", 5)
expect(steps.field "isTuoGuan", true)
expect(steps.usable "BottomView/Auto", false)
shot "lhdb/auto"
wait_until(function() return #sent "MSGID_LHDBR_GAME_START" == 2 end, "the second round", 10)
steps.wait_for_end()
-- Two chips are left for a round of five.
steps.wait_for_toast "Not enough chips. Please top up."
steps.expect_chips_of_the_sandbox()
expect(sandbox.account {}.chips, 2000)
expect(#sent "MSGID_LHDBR_GAME_START", 2)
expect(steps.field "isTuoGuan", true)
expect(steps.usable "BottomView/Auto", true)
expect(steps.usable "BottomView/Start", true)
expect(steps.usable "Lines/Down", true)
shot "lhdb/auto-stalled"
tap "BottomView/Auto"
expect(steps.field "isTuoGuan", false)
expect(steps.usable "BottomView/Start", true)
shot "lhdb/auto-off"
