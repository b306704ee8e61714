-- With its switch on, Wxhh plays whole rounds against its simulator, whose every draw is its card setting.
local steps = require "games.wheels.steps"

-- On a screen of another shape, in Chinese.
screen(1000, 750)
language(40)
sign_in_as_guest()
in_client "Hall.GlobalVariable.WxhhTestCode = true"
enter_game "Wxhh"
steps.wait_for_betting("WxhhWindow", 10)
tap "TableChipsPanel/0"
wait_for_text("MyBetPanel/0/Mynum", "1")
wait_for("RotateIcons/Icon1", 10)
wait_for_text("WinNum", "6.667", 10)
wait(1.2)
shot "wheels/wxhh-offline"
expect(#sent "MSGID_WXHH_JOIN_ROOM", 0)
expect(#sent "MSGID_WXHH_OWN_BET", 0)
in_client "Hall.GlobalVariable.WxhhTestCode = false"
