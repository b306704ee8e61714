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
