-- Start replies that no start waits for: one pushed early in a round and one later, one between rounds and a
-- refusal, and a bonus drop's answer that nobody asked for. None is a round: the round under way ends as the
-- server played it, with the sandbox's chips, and the next start plays.
local steps = require "games.arcade.lhdb.steps"
local START, LOOT = "MSGID_LHDBR_GAME_START", "MSGID_LHDB_LOOTING_START"

local board = {}
for i = 1, 16 do board[i] = { data = i <= 4 and 5 or (i % 4) + 1, iID = i } end
local stray = { iret = 10000, level = 1, drill = 0, totalWin = 2000, pointNumber = 4000, totalPointNum = 1000,
                result = board, otherResult = {},
                winResult = { { win = 2000, element = 5, continuty = { 1, 2, 3, 4 }, iReset = true } } }

steps.enter(20000)
steps.set("Lines", 3)
steps.set("Bet", 5)
steps.start(steps.CASCADE)
wait(0.3)
push("Lhdb", START, stray)
wait(1.0)
push("Lhdb", START, stray)
expect(text "Total/Value", "19985")
steps.wait_for_end()
expect(text "Points/Value", "24")
steps.expect_chips_of_the_sandbox()
expect(sandbox.account {}.chips, 20009 * 1000)

-- Between rounds: neither a round nor a refusal.
push("Lhdb", START, stray)
push("Lhdb", START, { iret = 10024 })
push("Lhdb", LOOT, { iret = 10000, winIndex = 1, winMoney = 50000 })
frames(5)
expect(steps.field "isGaming", false)
expect(text "Total/Value", "20009")
expect(text "Points/Value", "24")
expect(steps.usable "BottomView/Start", true)

steps.play(steps.still(4))
steps.expect_chips_of_the_sandbox()
expect(sandbox.account {}.chips, 19994 * 1000)
