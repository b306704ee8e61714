-- The dragon-ball drop after level 3: the jar prizes come with the round that breaks the last brick, the drop
-- opens at its end, the ball runs down the pegs into the jar the server drew, and its prize takes the place of
-- the points; closing the tip returns to level 1. The second drop goes by itself when the countdown runs out.
local steps = require "games.arcade.lhdb.steps"

sandbox.lhdb { level = 3, drill = 14, points = 50 * 1000 }
steps.enter(500)
expect(steps.field "curRank", 3)
expect(text "Points/Value", "50")
expect(shown "LeftView/Brick43", false)
shot "lhdb/level-3"

steps.play(steps.still(6, 1, { [0] = 16 }))
wait_for "LongZhuTanBao/Board"
expect(steps.field "isEnterLongZhuTanBao", true)
expect(text "LongZhuTanBao/Jar0", "90")
expect(text "LongZhuTanBao/Jar2", "53")
expect(text "LongZhuTanBao/Clock/Time", "12")
expect(text "LongZhuTanBao/Total/Value", "499")
expect(text "LongZhuTanBao/Win/Value", "50")
shot "lhdb/bonus"

sandbox.lhdb { jar = 2 }
tap "LongZhuTanBao/Drop"
expect(wait_for_sent "MSGID_LHDB_LOOTING_START", {})
wait_for_gone "LongZhuTanBao/Clock"
wait(0.5)
shot "lhdb/ball"
wait_for "LongZhuTanBao/Tip/Collect"
expect(#sent "MSGID_LHDB_LOOTING_START", 1)
expect(text "Tip/Win", "53")
expect(text "Tip/Total", "502")
expect(sandbox.account {}.chips, 502 * 1000)
expect(steps.field "MyTotalCoin", 502 * 1000)
shot "lhdb/treasure"
tap "LongZhuTanBao/Tip/Collect"
wait_for_gone "LongZhuTanBao"
expect(steps.field "curRank", 1)
expect(text "Points/Value", "0")
expect(shown "LeftView/Brick0", true)
expect(shown "LeftView/Brick44", true)
steps.expect_chips_of_the_sandbox()

-- Left alone for 12 s, the drop asks by itself, once.
sandbox.lhdb { level = 3, drill = 14 }
sandbox.lhdb { jar = 4 }
steps.play(steps.still(6, 1, { [0] = 16 }))
wait_for "LongZhuTanBao/Clock"
wait(11.5)
expect(#sent "MSGID_LHDB_LOOTING_START", 1)
expect(text "LongZhuTanBao/Clock/Time", "01")
wait_for_gone("LongZhuTanBao/Clock", 2)
expect(#sent "MSGID_LHDB_LOOTING_START", 2)
wait_for "LongZhuTanBao/Tip/Collect"
expect(text "Tip/Win", "40")
tap "LongZhuTanBao/Tip/Collect"
steps.expect_chips_of_the_sandbox()
expect(sandbox.account {}.chips, (502 - 1 + 40) * 1000)
