-- The legends' prize patterns on a 4:3 screen: each raises its slots above the masks one after another, then the
-- result pictures show and the table lights the drawn areas; a special beside the draw brings the battle.
local steps = require "games.wheels.steps"

screen(1024, 768)
sign_in_as_guest()
enter_game "Zwbs"
steps.wait_for_betting "ZwbsWindow"

local function raised() return count "Turntable/*/Glow" end

local patterns = {
  { type = 1, results = { 10, 11, 12, 13 }, raised = 4, shot = "wheels/zwbs-all-yellow" },
  { type = 4, results = { 0, 5, 10 }, raised = 3, shot = "wheels/zwbs-monkey-king" },
  { type = 8, results = { 2, 7, 11 }, raised = 2 },
  { type = 9, results = { 6, 14 }, raised = 2, battle = true, shot = "wheels/zwbs-deified" },
  { type = 10, results = { 0, 1, 2, 3, 5 }, raised = 4 },
  { type = 13, results = { 6, 12 }, raised = 2 },
  { type = 14, results = { 12, 7 }, raised = 2 },
  { type = 16, results = { 7, 2, 11, 6 }, raised = 4, shot = "wheels/zwbs-four-in-a-row" },
}
for _, pattern in ipairs(patterns) do
  tap("TableChipsPanel/" .. pattern.results[1])
  wait_for_text("MyBetPanel/" .. pattern.results[1] .. "/Mynum", "100")
  sandbox.zwbs { results = pattern.results, type = pattern.type }
  if pattern.battle then
    wait_for("IsTheLotteryPanel/Anim/Anim01/Left", 40)
    shot "wheels/zwbs-battle"
  end
  wait_for("IsTheLotteryPanel/Results/ShowResult1", 60)
  expect(raised() >= pattern.raised, true, "the slots raised by pattern " .. pattern.type)
  if pattern.shot then
    wait(0.5)
    shot(pattern.shot)
  end
  steps.wait_for_betting("ZwbsWindow", 40)
  steps.expect_chips_of_the_sandbox "ZwbsWindow"
end
wait(1)
shot "wheels/zwbs-strip"
