-- The gem wheel from the lobby: bets, the double stepped back and confirmed, refusals, a row, the house taking
-- all, a join during the draw, a cut connection and leaving.
local steps = require "games.wheels.steps"
local BET = "MSGID_MFBS_OWN_BET"

sign_in_as_guest()
enter_game "Mfbs"
expect(wait_for_sent "MSGID_MFBS_JOIN_ROOM", { iRoomTypeId = 200003 })
steps.wait_for_betting "MfbsWindow"
steps.expect_chips_of_the_sandbox "MfbsWindow"
-- The top row's parts keep apart.
expect_apart("MfbsWindow", "Standing/NoSeat", "TopAreaDataPanel/Plate")
expect_apart("MfbsWindow", "Standing/NoSeat", "ChatPanel/chatBtn")
expect(shown "Table/Front", false)

tap "TableChipsPanel/2"
expect(wait_for_sent(BET), { betData = { { areaId = 2, data = 1000000 } } })
wait_for_text("MyBetPanel/2/Mynum", "1000")
tap "TableChipsPanel/6"
wait_for_text("MyBetPanel/6/Mynum", "1000")

-- Undo steps the double back, and the controls rest until the next round.
tap "MfbsWindow/DoubleBtn"
wait_for_text("MyBetPanel/2/Mynum", "2000")
tap "MfbsWindow/RepealBtn"
wait_for_text("MyBetPanel/2/Mynum", "1000")
expect(#sent "MSGID_MFBS_CLERA_BET", 0)
expect(field("MfbsWindow/DoubleBtn", "UITextureTab", "isOn"), false)

-- The help holds the player at the table, and takes every tap: the way out and the players' list under it do
-- nothing.
local way_out, players = touchable "MfbsWindow/returnBtn", touchable "Standing/NoSeat"
tap "MfbsWindow/HelpBtn"
wait_for "HelpPanel/Close"
tap_at(way_out.x, way_out.y)
tap_at(players.x, players.y)
wait(0.5)
expect({ #sent "MSGID_MFBS_EXIT_ROOM", shown "UnSit/Close" }, { 0, false })
tap "HelpPanel/Close"
shot "wheels/mfbs-betting"

-- A row of four: the lines go to every gem of the row.
sandbox.mfbs { results = { 0, 1, 2, 3, 4 } }
wait_for("IsTheLotteryPanel/Zero", 30)
wait(5)
shot "wheels/mfbs-wheel"
wait_for("line_ffect/Center", 30)
wait(1)
shot "wheels/mfbs-row"
wait_for("ResultPanel/WinAnim", 20)
wait(1)
steps.expect_result_clear "MfbsWindow"
shot "wheels/mfbs-win"
steps.wait_for_betting("MfbsWindow", 60)
steps.expect_chips_of_the_sandbox "MfbsWindow"

-- A confirmed double places only the missing stakes; then the house takes all, and the gems go grey.
tap "MfbsWindow/ContinueBtn"
wait_for_text("MyBetPanel/6/Mynum", "1000")
expect(field("MfbsWindow/DoubleBtn", "UITextureTab", "isOn"), true)
tap "MfbsWindow/DoubleBtn"
wait_for_text("MyBetPanel/6/Mynum", "2000")
local before = #sent(BET)
tap "MfbsWindow/SureBtn"
wait_until(function() return #sent(BET) > before end, "the confirmed double")
expect(sent(BET)[#sent(BET)], { betData = { { areaId = 2, data = 1000000 }, { areaId = 6, data = 1000000 } } })
steps.expect_chips_of_the_sandbox "MfbsWindow"
sandbox.mfbs { results = { 100 } }
wait_for("ResultPanel/LoseAnim", 60)
shot "wheels/mfbs-house-takes-all"
steps.wait_for_betting("MfbsWindow", 60)
steps.expect_chips_of_the_sandbox "MfbsWindow"

-- Clear takes the round's bets back.
tap "TableChipsPanel/11"
wait_for_text("MyBetPanel/11/Mynum", "1000")
tap "MfbsWindow/ResetBtn"
wait_for_text("MyBetPanel/11/Mynum", "0")
steps.expect_chips_of_the_sandbox "MfbsWindow"

-- A cut during the draw: the table joins again and waits.
wait_for("IsTheLotteryPanel/Zero", 30)
cut "Mfbs"
wait_until(function() return #sent "MSGID_MFBS_JOIN_ROOM" >= 2 end, "the join after the cut")
wait_for "MfbsWindow/WaitNextPanel"
-- Its badge counts down to the next round.
wait_for "MfbsWindow/WaitNextPanel/Time"
shot "wheels/mfbs-waiting"
steps.wait_for_betting("MfbsWindow", 60)
steps.expect_chips_of_the_sandbox "MfbsWindow"

-- The lobby's kick takes the player back.
push("Mfbs", "MSGID_KICKOUTPLAYER_TO_LOBBY", {})
wait_for_scene "Lobby_Scene"
