-- From the lobby through rounds of the legends' lottery on a 20:9 screen: a bet the server refuses, one it takes,
-- the ring's draw and the lit areas, counted auto, and the way out.
local steps = require "games.wheels.steps"
local BET = "MSGID_ZWBS_OWN_BET"

screen(1600, 720)
sign_in_as_guest()
enter_game "Zwbs"
expect(wait_for_sent "MSGID_ZWBS_JOIN_ROOM", { iRoomTypeId = 200004 })
steps.wait_for_betting "ZwbsWindow"
steps.expect_chips_of_the_sandbox "ZwbsWindow"
expect(text "ZwbsWindow/BetChangeBtn/num", "100")

-- A refused bet changes nothing; the next is taken, and its reply, the whole stake of the round, closes the
-- areas until the next round.
reply_next(BET, BET, { iRet = 10001 })
tap "TableChipsPanel/3"
wait(0.5)
expect(text "MyBetPanel/3/Mynum", "0")
tap "ZwbsWindow/BetChangeBtn"
wait_for_text("ZwbsWindow/BetChangeBtn/num", "1000")
tap "TableChipsPanel/3"
wait_for_text("MyBetPanel/3/Mynum", "1000")
expect(sent(BET)[#sent(BET)].betData, { { areaId = 3, data = 1000000 } })
wait_for_gone "ZwbsWindow/TableChipsPanel"
steps.expect_chips_of_the_sandbox "ZwbsWindow"
shot "wheels/zwbs-betting"

-- An ordinary win: the light runs under the masks, stops on a slot of area 3, and the table lights it.
sandbox.zwbs { results = { 3 }, type = 0 }
wait_for("IsTheLotteryPanel/TurntableMask", 30)
wait(1)
shot "wheels/zwbs-ring"
wait_for("IsTheLotteryPanel/Results/ShowResult1", 30)
expect(text "ShowResult0/bg/Multiple1", "12")
wait(0.5)
shot "wheels/zwbs-result"
-- Area 3 pays twelve times its 1000.
wait_for_text("ZwbsWindow/WinNum", "12000")
steps.wait_for_betting("ZwbsWindow", 40)
steps.expect_chips_of_the_sandbox "ZwbsWindow"
expect(shown "TotalBetPanel/Down1", true)

-- Counted auto: the round's bet goes out again at each round start.
tap "TableChipsPanel/7"
wait_for_text("MyBetPanel/7/Mynum", "1000")
tap "ZwbsWindow/AutoChoice"
-- The counts open above the track.
shot "wheels/zwbs-auto-counts"
tap "AutoPanel/10"
expect(wait_for_sent "MSGID_ZWBS_AUTO_BET", { autoCount = 10, betData = { { areaId = 7, data = 1000000 } } })
wait_for "AutoBtn/FG"
sandbox.zwbs { results = { 12 }, type = 0 }
wait_for("IsTheLotteryPanel/Results/ShowResult1", 40)
local before = #sent(BET)
steps.wait_for_betting("ZwbsWindow", 40)
wait_until(function() return #sent(BET) > before end, "the automatic bet")
wait_for_text("MyBetPanel/7/Mynum", "1000")
steps.expect_chips_of_the_sandbox "ZwbsWindow"
-- The auto button stops it; a round without bets lets the player go.
tap "ZwbsWindow/AutoBtn/FG"
wait_for "AutoBtn/BG"
sandbox.zwbs { results = { 1 }, type = 0 }
wait_for("IsTheLotteryPanel/Results/ShowResult1", 40)
steps.wait_for_betting("ZwbsWindow", 40)
steps.expect_chips_of_the_sandbox "ZwbsWindow"
expect(text "MyBetPanel/7/Mynum", "0")
tap "ZwbsWindow/returnBtn"
wait_for_scene "Lobby_Scene"
