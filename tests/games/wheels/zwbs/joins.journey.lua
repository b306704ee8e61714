-- The legends' table after a cut connection during the draw: it joins again, the ring stays without its masks and
-- the waiting panel counts down to the next round; then the lobby's kick takes the player back.
local steps = require "games.wheels.steps"

sign_in_as_guest()
enter_game "Zwbs"
steps.wait_for_betting "ZwbsWindow"
wait_for("IsTheLotteryPanel/TurntableMask", 30)
cut "Zwbs"
wait_until(function() return #sent "MSGID_ZWBS_JOIN_ROOM" >= 2 end, "the join after the cut")
wait_for "ZwbsWindow/WaitNextPanel/TimePanel/Time"
expect(shown "IsTheLotteryPanel/TurntableMask", false)
wait(1)
shot "wheels/zwbs-waiting"
steps.wait_for_betting("ZwbsWindow", 40)
steps.expect_chips_of_the_sandbox "ZwbsWindow"
push("Zwbs", "MSGID_KICKOUTPLAYER_TO_LOBBY", {})
wait_for_scene "Lobby_Scene"
