-- Drill gems that reach the bottom row break the bricks of the drill track; the fifteenth of level 1 finishes
-- it, and the next round is played on a board of five a side, which rests there from the level's end.
local steps = require "games.arcade.lhdb.steps"

sandbox.lhdb { level = 1, drill = 13 }
steps.enter(500)
expect(steps.field "zuantouNnum", 12)
expect(shown "LeftView/Brick12", false)
expect(shown "LeftView/Brick13", true)

-- Two drill gems on the bottom row: the first breaks brick 13, the second the last of the level, 14.
steps.play(steps.still(4, 1, { [0] = 16, [2] = 16 }))
expect(steps.field "zuantouNnum", 14)
expect(shown "LeftView/Brick14", false)
expect(shown "LeftView/Brick15", true)
-- The board that is done with scatters, and the next level's rests.
expect({ steps.field "curRank", steps.field "rankNum" }, { 2, 5 })
wait_until(function() return steps.field "idleGems" == 25 end, "the next level's board", 2)
shot "lhdb/level-done"
steps.expect_chips_of_the_sandbox()

-- Level 2: five a side, the columns from -120 to 200.
steps.start(steps.still(5, 0, { [1] = 16 }))
wait(1.5)
expect(steps.field "curRank", 2)
expect(steps.field "rankNum", 5)
expect(steps.field "MaxRow", 6)
shot "lhdb/level-2"
steps.wait_for_end()
expect(steps.field "zuantouNnum", 15)
expect(shown "LeftView/Brick15", false)
steps.expect_chips_of_the_sandbox()
