-- With its switch on, Jssk plays a whole round against its simulator, and nothing reaches the game server.
local steps = require "games.wheels.steps"

-- On a screen of another shape.
screen(1000, 750)
sign_in_as_guest()
in_client "Hall.GlobalVariable.JsskTestCode = true"
enter_game "Arcade"
wait_for "JsskWindow/WaitNextPanel"
-- Scripts read and set the simulator's past draws, a list of lists of areas.
expect(in_client [[local vs = Hall.JsskTestCode.Instance().vs
  return #vs .. ":" .. table.concat(vs[1], ",") .. ":" .. table.concat(vs[10], ",")]], "10:0,1,2,3,4:1,14")
expect(in_client [[local simulator = Hall.JsskTestCode.Instance()
  local past = simulator.vs
  simulator.vs = { { 2, 4 }, { 13 } }
  local changed = #simulator.vs .. ":" .. table.concat(simulator.vs[1], ",")
  simulator.vs = past
  return changed]], "2:2,4")
steps.wait_for_betting "JsskWindow"
wait_for_text("JsskWindow/BetChangeBtn/num", "1")
tap "TableChipsPanel/3"
wait_for_text("MyBetPanel/3/Mynum", "1")
wait_for_text("MyBetPanel/3/Allnum", "1")
wait_for("IsTheLotteryPanel/Turntable", 10)
expect(shown "IsTheLotteryPanel/specialIsTheLotteryPanel", true)
wait_for("IsTheLotteryPanel/AnimPanel/circle", 20)
steps.expect_light_on(3, false)
-- The simulator pays nothing, so the lit area brings no "You win!".
wait_for("ResultPanel/LoseAnim", 20)
expect(shown "ResultPanel/WinAnim", false)
shot "wheels/jssk-offline"
expect(#sent "MSGID_JSSK_JOIN_ROOM", 0)
expect(#sent "MSGID_JSSK_OWN_BET", 0)
in_client "Hall.GlobalVariable.JsskTestCode = false"

-- The chip flight, which only scripts start: chips from the area's total to the list of players.
in_client [[local window = Hall.UIManager.GetUI("JsskWindow")
  window:LotteryChipFly(window.btn_ReqUnSit, 3, true)]]
wait_for "NoSeat/Chip*"
wait(1)
shot "wheels/jssk-chip-flight"
wait_for_gone("NoSeat/Chip*", 5)
