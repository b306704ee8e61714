-- Every area on either side: the gem wheel comes to rest with that gem under the pointer.
local steps = require "games.wheels.steps"

sign_in_as_guest()
enter_game "Mfbs"
steps.wait_for_betting "MfbsWindow"
for _, area in ipairs { 0, 1, 2, 3, 5, 6, 7, 8, 10, 11, 12, 13 } do
  for _, left in ipairs { true, false } do
    sandbox.mfbs { results = { area }, left = left }
    wait_for("line_ffect/Center", 60)
    steps.expect_gem_on(area, left)
    if area == 5 and not left then shot "wheels/mfbs-rests-on-5" end
    steps.wait_for_betting("MfbsWindow", 60)
  end
end
