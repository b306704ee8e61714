-- Joining during betting and during a race, in a room type whose betting stays open to the end; a cut connection
-- during the race, which the room's data ends; the background; leaving.
local steps = require "games.arcade.horse_racing.steps"
local JOIN = "MSGID_HORSE_JOIN_ROOM"

-- In another room type the countdown closes nothing: a stake at 2 s goes out.
steps.enter(20000, "HorseRacing_Vip")
steps.wait_for_betting()
steps.wait_for_seconds_left(2)
steps.stake(15)
wait_until(function() return text(steps.area(15, "AllArea")) == "1" end, "the late stake", 3)

-- A cut during the race: the room is joined again, and its data parks the track and shows the board.
steps.wait_for_finish()
steps.wait_for_board()
steps.wait_for_betting()
sandbox.horse { pair = 15 }
wait_until(function() return shown "RacetrackPanel" end, "the race", 30)
wait(3)
cut "HorseRacing"
wait_until(function() return #sent(JOIN) >= 2 end, "the join after the cut", 15)
wait_until(function() return #sent "MSGID_HORSE_GET_ROOM_DATA" >= 2 end, "the room after the cut", 5)
wait_until(function() return not shown "RacetrackPanel" end, "the track parked by the room's data", 3)
expect(shown "MidPanel/Image", true)
shot "horse/after-cut"
steps.wait_for_betting()
steps.expect_chips_of_the_sandbox()

-- The background: the return joins again, and the room data rebuilds the board.
local joins = #sent(JOIN)
background(5)
wait_until(function() return #sent(JOIN) > joins end, "the join after the background", 10)
steps.wait_for_betting()
steps.expect_chips_of_the_sandbox()

-- Leaving while nothing is staked.
tap "ExitButton"
wait_for_scene "Lobby_Scene"
