-- With its switch on, the legends' lottery plays a round against its simulator, and nothing reaches the game
-- server: the simulator draws 0, 13 and the special 4 with the pattern 14, two in a row.
local steps = require "games.wheels.steps"

sign_in_as_guest()
in_client "Hall.GlobalVariable.ZwbsTestCode = true"
enter_game "Zwbs"
wait_for "ZwbsWindow/WaitNextPanel"
expect(in_client [[local simulator = Hall.ZwbsTestCode.Instance()
  return #simulator.vs .. ":" .. table.concat(simulator.vs[3], ",") .. ":" .. simulator.SpecialLottery]], "10:0,5,10,14:14")
steps.wait_for_betting "ZwbsWindow"
wait_for_text("ZwbsWindow/BetChangeBtn/num", "1")
tap "TableChipsPanel/0"
wait_for_text("MyBetPanel/0/Mynum", "1")
wait_for_text("MyBetPanel/0/Allnum", "1")
wait_for("IsTheLotteryPanel/Anim/Anim01/Left", 20)
wait_for("IsTheLotteryPanel/Results/ShowResult1", 30)
-- The multiple is the area's id times ten: area 0's is 0.
expect(text "ShowResult0/bg/Multiple1", "0")
expect(#sent "MSGID_ZWBS_JOIN_ROOM", 0)
expect(#sent "MSGID_ZWBS_OWN_BET", 0)
in_client "Hall.GlobalVariable.ZwbsTestCode = false"
