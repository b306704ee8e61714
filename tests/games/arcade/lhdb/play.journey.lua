-- Rounds of the gem-drop game: a cascade of two steps on three lines, a round with no match, a round that the
-- server refuses; after each the chips shown are the sandbox's, and the board rests as the round left it.
local steps = require "games.arcade.lhdb.steps"

steps.enter(20000)
-- Before the first round the board rests full and the WINS column says what it will hold.
expect(steps.field "idleGems", 16)
expect(shown "TopRightView/Hint", true)
shot "lhdb/room"
steps.set("Lines", 3)
steps.set("Bet", 5)

-- The red row bursts and pays 15 over three lines, 5 each; the green square that the fall makes pays 9.
steps.start(steps.CASCADE)
expect(sent("MSGID_LHDBR_GAME_START")[1], { betIndex = 2, betCountIndex = 2 })
expect(text "Total/Value", "19985")
expect(steps.usable "BottomView/Start", false)
expect(steps.field "idleGems", 0)
expect(shown "TopRightView/Hint", false)
wait(1.1)
shot "lhdb/fallen"
wait(1.4)
expect(#find_all "Content/Share", 3)
expect(text "Content/Share/Value", "5")
expect(text "Content/Share/Num", "4")
expect(text "Points/Value", "15")
shot "lhdb/burst"
wait(1.3)
shot "lhdb/refill"
wait_until(function() return steps.field "CurCoin" == 24000 end, "the second step's win", 10)
expect(text "Content/Share/Value", "3")
-- The round comes to rest on the board that its last step laid, not on the board the visit opened on.
local opened = steps.laid(steps.still(4), 4)
local last = steps.wait_for_last_board()
expect(last ~= opened, true, "the cascade's last board")
expect(steps.board(), last, "the board at rest after the cascade")
expect(steps.field "gems", 0)
expect(text "Points/Value", "24")
steps.expect_chips_of_the_sandbox()
expect(sandbox.account {}.chips, 20009 * 1000)
expect(steps.usable "BottomView/Start", true)
expect(steps.usable "Lines/Up", true)

-- Nothing matches: the round's own board rests, gem for gem, and only the stake is gone.
local STILL = steps.still(4, 0, { [0] = 4, [5] = 5, [10] = 1, [15] = 2 })
steps.start(STILL)
expect(steps.wait_for_last_board(), steps.laid(STILL, 4), "the board that did not match")
expect(steps.board(), steps.laid(STILL, 4), "the board at rest after a round without a match")
expect(steps.field "idleGems", 16)
steps.expect_chips_of_the_sandbox()
expect(sandbox.account {}.chips, 19994 * 1000)
expect(text "Points/Value", "24")

-- A refusal: a toast, the figures as they were, the buttons back.
sandbox.lhdb { refuse = "start" }
tap "BottomView/Start"
steps.wait_for_toast "The game is not ready yet."
expect(text "Total/Value", "19994")
expect(steps.field "isGaming", false)
expect(steps.usable "BottomView/Start", true)
expect(steps.usable "BottomView/Auto", true)
expect(steps.field "idleGems", 16)
expect(steps.board(), steps.laid(STILL, 4), "the board at rest after a refusal")
shot "lhdb/refused"
-- The next round scatters the board at rest as its own gems fall.
steps.start(steps.still(4))
wait(0.15)
shot "lhdb/scatter"
steps.wait_for_end()
steps.expect_chips_of_the_sandbox()

-- A line's share with a fraction: five red gems side by side on three lines of one pay 1.20, and each line's
-- share reads 0.40 in the WINS column.
steps.set("Bet", 1)
steps.start(steps.still(4, 1, { [0] = 1, [1] = 1, [2] = 1, [3] = 1 }))
wait(2.5)
local fractions = 0
for _, value in ipairs(find_all "Content/Share/Value") do
  if text(value) == "0.40" then fractions = fractions + 1 end
end
expect(fractions, 3)
steps.wait_for_end()
steps.expect_chips_of_the_sandbox()
