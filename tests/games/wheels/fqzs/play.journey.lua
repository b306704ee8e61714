-- Birds and beasts from the way in to the way out: the chip row, bets on an animal, a kind and the shark, the
-- other kind refused, the ring's draw and the result panel, and the chips that the sandbox holds.
local steps = require "games.wheels.steps"
local BET = "MSGID_FQZS_OWN_BET"
local W = "FqzsWindow"

sign_in_as_guest()
local port = sandbox.fqzs {}.port
enter_skeleton("Game_Fqzs", { "fqzsgameres" }, port)
expect(wait_for_sent "MSGID_FQZS_JOIN_ROOM", { iRoomTypeId = 200006 })
wait_for("PleaseBettingPanel/TableChipsPanel", 60)
wait(3)
steps.expect_chips_of_the_sandbox(W)
shot "wheels/fqzs-betting"

tap "Chips/100"
tap "TableChipsPanel/5"
wait_for_text("MyBetPanel/5/Mynum", "100")
expect(sent(BET)[#sent(BET)].betData, { { areaId = 5, data = "100000" } })
tap "TableChipsPanel/2"
wait_for_text("MyBetPanel/2/Mynum", "100")
tap "TableChipsPanel/3"
steps.wait_for_toast "Birds and beasts cannot both be bet in one round"
steps.expect_chips_of_the_sandbox(W)

sandbox.fqzs { results = { 5, 2 } }
wait_for("PleaseBettingPanel/TopDetailPanel", 30)
wait_for_text("TimeTitle", "Drawing", 30)
wait(2)
shot "wheels/fqzs-ring"
wait_for_log("最终计算值", 20)
wait(1)
shot "wheels/fqzs-parked"
wait_until(function() local p = find("ShowResultPanel").position; return (p.y or p[2]) < 100 end, "the result panel", 15)
wait(1.2)
shot "wheels/fqzs-result"
-- The eagle pays 12 times 100 and the birds twice 100.
expect(text "ShowResultPanel/ResultNum/Num", "1400")
steps.expect_chips_of_the_sandbox(W)

tap "FqzsWindow/ExitBtn"
wait_for_lobby()
