-- Joining the fruit lottery again, on a 20:9 screen: during betting the own bets and totals come back, during
-- the draw of a round without a stake the table waits for the next round without showing the draw; then the
-- kick.
local steps = require "games.wheels.steps"
local JOIN = "MSGID_FKSG_JOIN_ROOM"

screen(1600, 720)
sign_in_as_guest()
enter_game "Fksg"
steps.wait_for_betting "FksgWindow"
tap "TableChipsPanel/2"
wait_for_text("MyBetPanel/2/Mynum", "1000")

-- Back from the background during betting: the room data brings the own bets and the totals back, and betting
-- goes on.
background(5)
wait_until(function() return #sent(JOIN) >= 2 end, "the join after the background")
wait_for_sent "MSGID_FKSG_GET_ROOM_DATA"
steps.wait_for_betting "FksgWindow"
wait_for_text("MyBetPanel/2/Mynum", "1000")
expect(tonumber(text "MyBetPanel/2/Allnum") >= 1000, true)
steps.expect_chips_of_the_sandbox "FksgWindow"
shot "wheels/fksg-joined-betting"

-- A cut during the draw of a round without a stake: the waiting panel counts down, and the draw is not shown.
wait_for_gone("TableChipsPanel", 30)
steps.wait_for_betting "FksgWindow"
wait_for("IsTheLotteryPanel/TurntableMask", 30)
cut "Fksg"
wait_until(function() return #sent(JOIN) >= 3 end, "the join after the second cut")
wait_for "FksgWindow/WaitNextPanel/TimePanel/Time"
expect(shown "FksgWindow/IsTheLotteryPanel", false)
expect(shown "FksgWindow/TableChipsPanel", false)
shot "wheels/fksg-waiting"
wait(8)
expect(shown "FksgWindow/IsTheLotteryPanel", false)
expect(shown "ResultPanel/WinAnim", false)
steps.wait_for_betting("FksgWindow", 40)
steps.expect_chips_of_the_sandbox "FksgWindow"

-- The lobby's kick takes the player back.
push("Fksg", "MSGID_KICKOUTPLAYER_TO_LOBBY", {})
wait_for_scene "Lobby_Scene"
