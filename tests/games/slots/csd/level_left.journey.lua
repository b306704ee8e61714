-- Csd: a spin that pays no line but leaves a level, whose chips the server pays with it: at the end of that
-- spin the chips shown are the server's, the level's chips among them.
local steps = require "games.slots.steps"
local grid = steps.grid
local LOSE = grid({ 2, 3, 4, 5, 6 }, { 7, 8, 9, 2, 3 }, { 4, 5, 6, 7, 8 })

steps.use(steps.CSD)
sandbox.slots_house { quiet = true }
steps.sit_down(steps.CSD.room)
local level, spins = sandbox.account {}.level, 0
repeat
  spins = spins + 1
  assert(spins <= 20, "no level left in 20 spins")
  local chips = steps.chips_of_the_sandbox()
  sandbox.slots { room = "OLSLOTO_Csd", grid = LOSE }
  steps.spin()
  steps.wait_for_idle(25)
  local left = sandbox.account {}.level > level
  -- Only the spin that leaves the level moves the chips by more than its stake.
  expect(steps.chips_of_the_sandbox() > chips, left, ("spin %d: the chips rose"):format(spins))
  wait_for_text(steps.CHIPS, steps.shown_chips(steps.chips_of_the_sandbox()), 3)
until left
print(("the level left at spin %d"):format(spins))
steps.expect_way_on("Csd, after the spin that left a level")
