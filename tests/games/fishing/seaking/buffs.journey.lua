-- Each buff's catch holds its fish, frozen, gathered or struck, for as long as its show lasts; then they die and
-- pay, and the chips agree with the wallet. Its show goes when its time is up.
local steps = require "games.fishing.seaking.steps"
local place, shoot = steps.place, steps.shoot

sandbox.seaking { calm = true, luck = 10000 }
steps.sit_down()

local function held() return field("Sea", "SeaKingGame", "heldCatches") end

for tag = 2, 8 do
  local first = place(steps.CLOWNFISH, 620, 420)
  local second = place(steps.CLOWNFISH, 170, 330)
  place(steps.CLOWNFISH, 400, 500, tag)
  shoot(399, 460)
  wait_for("SKBuff" .. tag)
  -- The clam's show has no end to wait for, so its catch comes at once.
  expect(held(), tag == 6 and 0 or 1)
  wait(0.6)
  shot("seaking/buff-" .. tag)
  wait_until(function() return held() == 0 end, "the catch of buff " .. tag, 6)
  wait_for_gone(first)
  wait_for_gone(second)
  wait(0.6)
  steps.expect_chips_of_the_sandbox()
  wait_for_gone("SKBuff" .. tag, 4)
end
