-- From the lobby through rounds of the fruit lottery: every bet control, a single's draw and the strip after it,
-- repeat, endless and counted auto, a refused exit, and the way out.
local steps = require "games.wheels.steps"
local BET = "MSGID_FKSG_OWN_BET"

sign_in_as_guest()
enter_game "Fksg"
expect(wait_for_sent "MSGID_FKSG_JOIN_ROOM", { iRoomTypeId = 200001 })
steps.wait_for_betting "FksgWindow"
steps.expect_chips_of_the_sandbox "FksgWindow"
-- The top row's parts keep apart.
expect_apart("FksgWindow", "Standing/NoSeat", "TopAreaDataPanel/Plate")
expect_apart("FksgWindow", "Standing/NoSeat", "ChatPanel/chatBtn")

-- A tap stakes the chip shown, and the label follows the server's reply; the chip button goes round the room's
-- chips.
expect(text "FksgWindow/BetChangeBtn/num", "1000")
tap "TableChipsPanel/3"
expect(wait_for_sent(BET), { betData = { { areaId = 3, data = 1000000 } } })
wait_for_text("MyBetPanel/3/Mynum", "1000")
tap "FksgWindow/BetChangeBtn"
wait_for_text("FksgWindow/BetChangeBtn/num", "5000")
tap "TableChipsPanel/7"
wait_for_text("MyBetPanel/7/Mynum", "5000")
steps.expect_chips_of_the_sandbox "FksgWindow"
shot "wheels/fksg-betting"

-- Double shows twice the stakes and undo takes the double back; nothing is sent for either.
local before = #sent(BET)
tap "FksgWindow/DoubleBtn"
wait_for_text("MyBetPanel/3/Mynum", "2000")
expect(text "MyBetPanel/7/Mynum", "10000")
expect(text "FksgWindow/TotalNum", "12000")
tap "FksgWindow/RepealBtn"
wait_for_text("MyBetPanel/3/Mynum", "1000")
expect(text "MyBetPanel/7/Mynum", "5000")
expect(#sent(BET), before)
steps.expect_chips_of_the_sandbox "FksgWindow"

-- An exit while the round holds bets is refused by the server.
tap "FksgWindow/returnBtn"
steps.wait_for_toast "Your bets are in this round: you can leave once it has been drawn"
expect(scene(), "Game_Fksg")

-- A single: the light runs, stops on a slot of area 7 and turns it, with its multiple.
sandbox.fksg { results = { 7 } }
wait_for("IsTheLotteryPanel/TurntableMask", 30)
wait(1)
shot "wheels/fksg-ring"
wait_for("IsTheLotteryPanel/Markers/ShowResult0", 20)
expect(text "IsTheLotteryPanel/Markers/ShowResult0", "x8")
expect(shown "IsTheLotteryPanel/Centre/NormalCaiDai", true)
expect(shown "IsTheLotteryPanel/Centre/LineLight/Green", true)
wait(0.5)
shot "wheels/fksg-single"
wait_for("ResultPanel/WinAnim", 20)
wait(1)
-- Area 7 pays eight times its 5000.
expect(text "WinResult", "40000")
steps.expect_result_clear "FksgWindow"
shot "wheels/fksg-win"
steps.wait_for_betting "FksgWindow"
steps.expect_chips_of_the_sandbox "FksgWindow"
-- The strip's newest entry is the single: its icon on its row's ground.
expect(shown "TotalBetPanel/Down/Down1/Icon", true)

-- Repeat places last round's bets once; a second repeat in the round is refused.
tap "FksgWindow/ContinueBtn"
wait_for_text("MyBetPanel/7/Mynum", "5000")
expect(sent(BET)[#sent(BET)].iContinue, true)
expect(text "MyBetPanel/3/Mynum", "1000")
tap "FksgWindow/ContinueBtn"
steps.wait_for_toast "Bet has been placed and cannot be renewed"
-- A confirmed double places what the double adds.
tap "FksgWindow/DoubleBtn"
wait_for_text("MyBetPanel/7/Mynum", "10000")
before = #sent(BET)
tap "FksgWindow/SureBtn"
wait_until(function() return #sent(BET) > before end, "the confirmed double")
wait_for_text("MyBetPanel/3/Mynum", "2000")
steps.expect_chips_of_the_sandbox "FksgWindow"
-- Clear gives the stakes back.
tap "FksgWindow/ResetBtn"
wait_for_text("MyBetPanel/7/Mynum", "0")
expect(text "MyBetPanel/3/Mynum", "0")
steps.expect_chips_of_the_sandbox "FksgWindow"
tap "TableChipsPanel/6"
wait_for_text("MyBetPanel/6/Mynum", "5000")

-- Endless auto: the next round's bets go out by themselves.
tap "FksgWindow/AutoBtn/BG"
wait_for "AutoBtn/FG"
sandbox.fksg { results = { 1 } }
wait_for("ResultPanel/LoseAnim", 60)
before = #sent(BET)
steps.wait_for_betting "FksgWindow"
wait_until(function() return #sent(BET) > before end, "the automatic bets")
wait_for_text("MyBetPanel/6/Mynum", "5000")
steps.expect_chips_of_the_sandbox "FksgWindow"
tap "FksgWindow/AutoBtn/FG"
wait_for "AutoBtn/BG"
-- Repeat is refused while auto betting is on; counted auto asks the server for its rounds.
tap "FksgWindow/AutoChoice"
tap "AutoPanel/10"
expect(wait_for_sent "MSGID_FKSG_AUTO_BET", { autoCount = 10 })
wait_for "AutoBtn/FG"
tap "FksgWindow/ContinueBtn"
steps.wait_for_toast "Automatic betting status cannot be renewed"
sandbox.fksg { results = { 12 } }
wait_for("ResultPanel/LoseAnim", 60)
before = #sent(BET)
steps.wait_for_betting "FksgWindow"
wait_until(function() return #sent(BET) > before end, "the counted automatic bets")
wait_for_text("MyBetPanel/6/Mynum", "5000")
steps.expect_chips_of_the_sandbox "FksgWindow"
-- Clear ends auto betting too.
tap "FksgWindow/ResetBtn"
wait_for "AutoBtn/BG"
wait_for_text("MyBetPanel/6/Mynum", "0")
steps.expect_chips_of_the_sandbox "FksgWindow"

-- Leaving.
tap "FksgWindow/returnBtn"
wait_for_scene "Lobby_Scene"
