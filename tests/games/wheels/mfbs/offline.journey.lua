-- With its switch on, Mfbs plays a whole round against its simulator, and nothing reaches the game server.
local steps = require "games.wheels.steps"

-- On a screen of another shape, in Chinese.
screen(1667, 750)
language(40)
sign_in_as_guest()
in_client "Hall.GlobalVariable.MfbsTestCode = true"
enter_game "Mfbs"
wait_for "MfbsWindow/WaitNextPanel"
steps.wait_for_betting "MfbsWindow"
tap "TableChipsPanel/2"
wait_for_text("MyBetPanel/2/Mynum", "1")
wait_for("IsTheLotteryPanel/Zero", 20)
-- The simulator pays nothing, so the lit area brings no "You win!".
wait_for("ResultPanel/LoseAnim", 40)
expect(shown "ResultPanel/WinAnim", false)
shot "wheels/mfbs-offline"
expect(#sent "MSGID_MFBS_JOIN_ROOM", 0)
expect(#sent "MSGID_MFBS_OWN_BET", 0)
in_client "Hall.GlobalVariable.MfbsTestCode = false"
