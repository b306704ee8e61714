-- The fruit machine over a cut connection, between spins and during one; the background; other screens; leaving.
local steps = require "games.arcade.fruit_machine.steps"
local JOIN, START = "MSGID_FRUIT_JOIN_ROOM", "MSGID_FRUIT_GAME_START"

steps.enter(20000)
steps.stake(7, 2)

-- Between spins: the room is joined again, and the stakes stay on.
steps.spin({ 9 }, 0)
steps.wait_for_betting()
cut "Sgju"
wait_until(function() return #sent(JOIN) >= 2 end, "the join after the cut", 15)
wait_until(function() return #sent "MSGID_FRUIT_GET_ROOM_DATA" >= 2 end, "the room after the cut", 5)
expect(text "Area7/Bet", "2")
steps.expect_chips_of_the_sandbox()

-- During a spin, with its answer on the way: the lamps stop on the result, and the room is joined again.
sandbox.sgju { lamps = { 11 } }
tap "SgjUWindow/Start"
wait(1)
cut "Sgju"
wait_for("ComparePanel/Btn/Big", 30)
expect(text "WinBox/Win", "10")
wait_until(function() return #sent(JOIN) >= 3 end, "the join after the second cut", 15)
tap "SgjUWindow/Collect"
steps.expect_chips_of_the_sandbox()

-- A start whose answer never comes: after the cut the machine is back to betting, the stake still on.
local before = sandbox.account {}.chips
drop_next(START)
tap "SgjUWindow/Start"
wait_for_sent(START)
wait(1)
expect(field("SgjUWindow/Start", "Button", "interactable"), false)
cut "Sgju"
wait_until(function() return #sent(JOIN) >= 4 end, "the join after the third cut", 15)
steps.wait_for_betting()
expect(text "Area7/Bet", "2")
expect(sandbox.account {}.chips, before)
steps.expect_chips_of_the_sandbox()
shot "fruit/after-cut"

-- The background changes nothing; the next spin plays.
background(5)
steps.spin({ 23 }, 0)
wait_for "ComparePanel/Btn/Big"
tap "SgjUWindow/Collect"
steps.expect_chips_of_the_sandbox()
wait(1.2)

-- Other screens.
screen(1024, 768)
wait(0.5)
shot "fruit/four-by-three"
screen(1600, 720)
wait(0.5)
shot "fruit/twenty-by-nine"
screen(1334, 750)

-- Leaving.
tap "SgjUWindow/Return"
wait_for_scene "Lobby_Scene"
