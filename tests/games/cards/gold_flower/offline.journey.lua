-- With the offline switch on, the stand-in plays the server: a room of two, then of four, a game start that
-- makes the own seat the banker, and an answer to each action, with nothing sent to the game server but the
-- leave, which the stand-in lets go at once.
local steps = require "games.cards.gold_flower.steps"

sign_in_as_guest()
in_client "Hall.GlobalVariable.GoldFlowerTestCode = true"
enter_game "GoldFlower"
wait_for("PlayerPanel/Player4/Plate/NickName", 20)
wait_for("PlayerPanel/Player2", 10)
steps.wait_for_turn(20)
expect(#sent(steps.JOIN), 0)
expect(text "CenterPanel/BottomBet/Plate/Num", "1")
tap "BottomPanel/ChipBtn/chip1Btn"
wait_until(function() return not touchable "BottomPanel/followBtn" end, "the bar going down", 5)
expect(text "CenterPanel/AllBetNum/Num", "6")
wait(0.5)
shot "gold_flower/offline"
tap "TopPanelLeft/ReturnBtn"
wait_for("ExitTipPanel", 5)
tap "ExitTipPanel/SureBtn"
wait_for_sent(steps.EXIT)
wait_for_scene("Lobby_Scene", 15)
in_client "Hall.GlobalVariable.GoldFlowerTestCode = false"
