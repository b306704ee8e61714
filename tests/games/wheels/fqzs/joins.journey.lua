-- Joining birds and beasts again, on a 20:9 screen: back from the background during betting the own bets come
-- back; after a cut during the draw the stake under way lies folded below, as during a draw, without the ring's
-- stop, and the result panel says what it paid; then the kick takes the player to the lobby.
local steps = require "games.wheels.steps"
local JOIN = "MSGID_FQZS_JOIN_ROOM"
local W = "FqzsWindow"

screen(1600, 720)
sign_in_as_guest()
enter_game "Fqzs"
wait_for("PleaseBettingPanel/TableChipsPanel", 60)
wait(1.2)
tap "Chips/10"
tap "TableChipsPanel/7"
wait_for_text("MyBetPanel/7/Mynum", "10")

background(5)
wait_until(function() return #sent(JOIN) >= 2 end, "the join after the background")
wait_for_sent "MSGID_FQZS_GET_ROOM_DATA"
wait_for("PleaseBettingPanel/TableChipsPanel", 10)
wait_for_text("MyBetPanel/7/Mynum", "10")
expect(tonumber(text "MyBetPanel/7/Allnum") >= 10, true)
-- The room's bets count as the round's: the other kind's area still refuses beside a bird's.
steps.expect_chips_of_the_sandbox(W)
wait(1)
shot "wheels/fqzs-joined-betting"

-- A cut while the ring spins: the stake under way lies in the folded panel, whose bar counts to the next round;
-- the ring does not stop, and the result panel comes with the result and says what the stake paid.
local function result_panel_y() local p = find("ShowResultPanel").position return p.y or p[2] end
wait_for_text("TimeTitle", "Drawing", 30)
cut "Fqzs"
wait_until(function() return #sent(JOIN) >= 3 end, "the join after the cut")
wait_for_text("MyBetPanel/7/Mynum", "10", 10)
expect(shown "PleaseBettingPanel/TableChipsPanel", false)
expect(shown(W .. "/WaitNextPanel"), false)
expect(result_panel_y() > 300, true)
wait(0.5)
shot "wheels/fqzs-waiting"
wait_until(function() return result_panel_y() < 100 end, "the result panel", 15)
steps.expect_chips_of_the_sandbox(W)
wait_for("PleaseBettingPanel/TableChipsPanel", 40)
steps.expect_chips_of_the_sandbox(W)

push("Fqzs", "MSGID_KICKOUTPLAYER_TO_LOBBY", {})
wait_for_scene "Lobby_Scene"
