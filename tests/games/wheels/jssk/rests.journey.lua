-- Every area on either side: the light comes to rest on that icon of the wheel.
local steps = require "games.wheels.steps"

sign_in_as_guest()
enter_game "Arcade"
steps.wait_for_betting "JsskWindow"
for _, area in ipairs { 0, 1, 2, 3, 5, 6, 7, 8, 10, 11, 12, 13 } do
  for _, left in ipairs { true, false } do
    sandbox.jssk { results = { area }, left = left }
    wait_for("IsTheLotteryPanel/AnimPanel/circle", 40)
    steps.expect_light_on(area, left)
    if area == 12 and left then shot "wheels/jssk-rests-on-12" end
    steps.wait_for_betting("JsskWindow", 40)
  end
end

-- Draws with nothing to stop on, or that form no row or column, still end on the result screen.
for _, results in ipairs { { 4, 9, 14 }, { 1, 12 } } do
  sandbox.jssk { results = results }
  wait_for("ResultPanel/LoseAnim", 40)
  steps.wait_for_betting("JsskWindow", 40)
end

-- A row and a column: the won icons are lit and the strip of their badges shows in the middle; the house paying
-- every bet lights every icon.
for _, case in ipairs { { results = { 5, 6, 7, 8 }, shot = "wheels/jssk-row" }, { results = { 12, 2, 7 }, shot = "wheels/jssk-column" } } do
  sandbox.jssk { results = case.results, left = true }
  wait_for("Mid/Line", 40)
  wait(1.5)
  shot(case.shot)
  steps.wait_for_betting("JsskWindow", 40)
end
-- The two whole-table endings say which way the table went.
for _, case in ipairs { { result = -100, shown = "PaysAll", hidden = "TakesAll", shot = "wheels/jssk-house-pays-all" },
                        { result = 100, shown = "TakesAll", hidden = "PaysAll", shot = "wheels/jssk-house-takes-all" } } do
  sandbox.jssk { results = { case.result } }
  wait_for("AnimPanel/AllLottery/" .. case.shown, 40)
  expect(shown("AnimPanel/AllLottery/" .. case.hidden), false)
  wait(1.5)
  shot(case.shot)
  steps.wait_for_betting("JsskWindow", 40)
end
