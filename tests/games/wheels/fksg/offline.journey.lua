-- With its switch on, the fruit lottery plays a whole round against its simulator, and nothing reaches the game
-- server: room data after 0.2 s, betting 1 s later for 10 s, the draw for 10 s.
local steps = require "games.wheels.steps"

sign_in_as_guest()
in_client "Hall.GlobalVariable.FksgTestCode = true"
enter_game "Fksg"
wait_for "FksgWindow/WaitNextPanel"
expect(in_client [[local vs = Hall.FksgTestCode.Instance().vs
  return #vs .. ":" .. table.concat(vs[1], ",") .. ":" .. table.concat(vs[10], ",")]], "10:0,1,2,3,4:1,14")
steps.wait_for_betting "FksgWindow"
local opened = now() - 0.3
wait_for_text("FksgWindow/BetChangeBtn/num", "1")
tap "TableChipsPanel/6"
wait_for_text("MyBetPanel/6/Mynum", "1")
wait_for_text("MyBetPanel/6/Allnum", "1")
wait_for("IsTheLotteryPanel/TurntableMask", 15)
expect(math.abs(now() - opened - 10) < 0.5, true)
-- The simulator draws its ten patterns in turn: first the top row with the star, areas 0 to 4, whose
-- multiples are their ids times ten.
wait_for("IsTheLotteryPanel/Markers/ShowResult0", 30)
expect(text "IsTheLotteryPanel/Markers/ShowResult0", "x0")
-- Area 6 was not drawn, and the round brings no "You win!".
wait_for("ResultPanel/LoseAnim", 20)
expect(shown "ResultPanel/WinAnim", false)
expect(#sent "MSGID_FKSG_JOIN_ROOM", 0)
expect(#sent "MSGID_FKSG_OWN_BET", 0)
in_client "Hall.GlobalVariable.FksgTestCode = false"
