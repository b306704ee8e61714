-- The shapes of the fruit lottery's draws, on a 4:3 screen: a row with the star, a column, a single with all
-- three specials, and the house taking and paying all; the strip after each, and the chips that the sandbox
-- holds.
local steps = require "games.wheels.steps"

screen(1024, 768)
sign_in_as_guest()
enter_game "Fksg"
steps.wait_for_betting "FksgWindow"

-- Row 0 with the star: the star's picture in the middle, and four slots three apart turned with their
-- multiples.
tap "TableChipsPanel/1"
wait_for_text("MyBetPanel/1/Mynum", "1000")
sandbox.fksg { results = { 0, 1, 2, 3, 4 } }
wait_for("IsTheLotteryPanel/SpecialLottery", 40)
expect(shown "IsTheLotteryPanel/Mid/norFrameAnim", true)
wait_for("IsTheLotteryPanel/Markers/ShowResult3", 20)
expect(shown "IsTheLotteryPanel/Centre/SpecialCaiDai", true)
expect(text "IsTheLotteryPanel/Markers/ShowResult1", "x8")
wait(0.5)
shot "wheels/fksg-row"
wait_for("ResultPanel/WinAnim", 20)
-- Area 1 pays eight times its 1000.
wait_for_text("WinResult", "8000")
steps.wait_for_betting "FksgWindow"
steps.expect_chips_of_the_sandbox "FksgWindow"
-- The strip shows the row, under the star's mark.
expect(shown "TotalBetPanel/Down/Down1/Icon", false)
expect(shown "TotalBetPanel/Up/Up1", true)
-- The mark lies over the blue ground.
for _, part in ipairs { "Ground", "Mark" } do
  assert(field("TotalBetPanel/Up/Up1/" .. part, "Sprite", "picture"), "the strip's upper " .. part .. " has a picture")
end

-- A column: three slots side by side.
sandbox.fksg { results = { 2, 7, 12 } }
wait_for("IsTheLotteryPanel/Markers/ShowResult2", 40)
expect(shown "IsTheLotteryPanel/Markers/ShowResult3", false)
expect(shown "IsTheLotteryPanel/SpecialLottery", false)
wait(0.5)
shot "wheels/fksg-column"
wait_for("ResultPanel/LoseAnim", 20)
steps.wait_for_betting "FksgWindow"

-- A single with all three specials: the great special picture, one slot marked.
sandbox.fksg { results = { 0, 4, 9, 14 } }
wait_for("IsTheLotteryPanel/Mid/specialAnim", 40)
wait_for("IsTheLotteryPanel/Markers/ShowResult0", 20)
expect(shown "IsTheLotteryPanel/Markers/ShowResult1", false)
expect(shown "IsTheLotteryPanel/Centre/LineLight/Red", true)
wait(0.5)
shot "wheels/fksg-all-specials"
steps.wait_for_betting("FksgWindow", 40)

-- The house takes all: every slot grey under red, and the bet is lost.
tap "TableChipsPanel/5"
wait_for_text("MyBetPanel/5/Mynum", "1000")
sandbox.fksg { results = { 100 } }
wait_for("IsTheLotteryPanel/Overlays/Over23", 40)
expect(shown "IsTheLotteryPanel/TurntableMask/Lamp0", false)
wait(0.5)
shot "wheels/fksg-house-takes-all"
wait_for("ResultPanel/LoseAnim", 20)
steps.wait_for_betting "FksgWindow"
steps.expect_chips_of_the_sandbox "FksgWindow"

-- The house pays all: every bet wins its multiple.
tap "TableChipsPanel/13"
wait_for_text("MyBetPanel/13/Mynum", "1000")
sandbox.fksg { results = { -100 } }
wait_for("IsTheLotteryPanel/Overlays/Over0", 40)
wait(0.5)
shot "wheels/fksg-house-pays-all"
wait_for("ResultPanel/WinAnim", 20)
-- Area 13 pays twelve times its 1000.
wait_for_text("WinResult", "12000")
steps.wait_for_betting "FksgWindow"
steps.expect_chips_of_the_sandbox "FksgWindow"
wait(1)
shot "wheels/fksg-strip"
