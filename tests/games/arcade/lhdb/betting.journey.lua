-- The two steppers at both ends: the lines and the drill heads that show them, the single bet on every head; a
-- start that costs all the chips, and one that costs more.
local steps = require "games.arcade.lhdb.steps"

steps.enter(15)
expect(text "Lines/Value", "1")
expect(text "Bet/Value", "1")
tap "Lines/Down"
tap "Bet/Down"
expect(text "Lines/Value", "1")
expect(text "Bet/Value", "1")
expect(#find_all "DrillHeads/Head*", 1)
for _ = 1, 6 do tap "Lines/Up" end
expect(text "Lines/Value", "5")
expect(#find_all "DrillHeads/Head*", 5)
for _ = 1, 6 do tap "Bet/Up" end
expect(text "Bet/Value", "20")
for head = 1, 5 do expect(text("DrillHeads/Head" .. head .. "/Text"), "20") end
shot "lhdb/most"
steps.set("Lines", 3)
steps.set("Bet", 5)
expect(#find_all "DrillHeads/Head*", 3)
for head = 1, 3 do expect(text("DrillHeads/Head" .. head .. "/Text"), "5") end

-- Fifteen chips cover three lines of five exactly; the next round would cost one more line than there is.
steps.play(steps.still(4))
expect(sent("MSGID_LHDBR_GAME_START")[1], { betIndex = 2, betCountIndex = 2 })
steps.expect_chips_of_the_sandbox()
expect(text "Total/Value", "0")
steps.set("Lines", 1)
steps.set("Bet", 1)
local before = #sent "MSGID_LHDBR_GAME_START"
tap "BottomView/Start"
steps.wait_for_toast "Not enough chips. Please top up."
expect(#sent "MSGID_LHDBR_GAME_START", before)
shot "lhdb/too-poor"
