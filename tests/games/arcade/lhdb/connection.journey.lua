-- The gem-drop game over a cut connection and the background, both in the middle of a round: the server
-- settled the round at its start, so after the join that follows it plays on to its end, and the chips are the
-- server's; other screens.
local steps = require "games.arcade.lhdb.steps"
local JOIN = "MSGID_LHDB_JOIN_ROOM"

steps.enter(20000)

-- A cut while the cascade plays: the room stands where the round leaves it, so the round plays on.
steps.start(steps.CASCADE)
wait(2.5)
cut "Lhdb"
wait_until(function() return #sent(JOIN) >= 2 end, "the join after the cut", 15)
wait_until(function() return told "MSGID_LHDBR_GET_ROOM_DATA" >= 2 end, "the room after the cut", 5)
frames(2)
expect(steps.field "isGaming", true)
expect(steps.field "idleGems", 0)
steps.wait_for_end()
expect(steps.field "gems", 0)
expect(#find_all "Content/Share", 0)
steps.expect_chips_of_the_sandbox()
expect(sandbox.account {}.chips, 20000600)
expect(steps.usable "BottomView/Start", true)
shot "lhdb/after-cut"

-- The background during a round: the return joins again, and the round ends as the server played it.
steps.start(steps.still(4))
wait(0.5)
background(5)
wait_until(function() return #sent(JOIN) >= 3 end, "the join after the background", 15)
wait_until(function() return steps.field "gems" == 0 end, "the board cleared", 5)
steps.expect_chips_of_the_sandbox()
steps.play(steps.still(4))
steps.expect_chips_of_the_sandbox()

-- Other screens, with a round on the board.
steps.start(steps.still(4))
wait(1.2)
screen(1024, 768)
wait(0.3)
shot "lhdb/four-by-three"
screen(1600, 720)
wait(0.3)
shot "lhdb/twenty-by-nine"
screen(1334, 750)
steps.wait_for_end()
