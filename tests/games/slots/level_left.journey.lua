-- A spin that pays no line but leaves a level, whose chips the server pays with it, at each machine that ends
-- its spins by itself: at the end of that spin the chips shown are the server's, the level's chips among them,
-- and the player plays on.
local steps = require "games.slots.steps"
local grid = steps.grid
local LOSE = grid({ 2, 3, 4, 5, 6 }, { 7, 8, 9, 2, 3 }, { 4, 5, 6, 7, 8 })

-- Each spin either stopped by the player or played out to its end, and the way on after a cut, whose spin
-- the player stops as soon as its answer is in.
local WAYS = {
  { name = "a spin played out", spin = function(case, spins)
    steps.spin()
    steps.wait_for_idle(25)
    return ("%s, spin %d"):format(case.name, spins)
  end },
  { name = "the way on after a cut", spin = function(case, spins)
    local entered = #sent(steps.ENTER)
    cut "Slots"
    wait_until(function() return #sent(steps.ENTER) > entered end, case.name .. ": the room entered again", 30)
    local why = ("%s, the way on after cut %d"):format(case.name, spins)
    steps.expect_way_on(why)
    return why
  end },
}

-- Each machine in one of the ways, the first on a guest new to the hall, whose first level is near.
local CASES = {
  { name = "Five Elements", machine = steps.FIVE, room = "SLOTO_FSZ", way = WAYS[2] },
  { name = "Csd", machine = steps.CSD, room = "OLSLOTO_Csd", way = WAYS[1] },
}

sandbox.slots_house { quiet = true }
sign_in_as_guest()
for _, case in ipairs(CASES) do
  local way = case.way
  do
    steps.use(case.machine)
    steps.enter(case.machine.room)
    local level, spins = sandbox.account {}.level, 0
    repeat
      spins = spins + 1
      assert(spins <= 40, ("%s, %s: no level left in 40 spins"):format(case.name, way.name))
      local chips = steps.chips_of_the_sandbox()
      sandbox.slots { room = case.room, grid = LOSE }
      local why = way.spin(case, spins)
      local left = sandbox.account {}.level > level
      -- Only the spin that leaves the level moves the chips by more than its stake.
      expect(steps.chips_of_the_sandbox() > chips, left, why .. ": the chips rose")
      wait_for_text(steps.CHIPS, steps.shown_chips(steps.chips_of_the_sandbox()), 3)
    until left
    print(("%s, %s: the level left at spin %d"):format(case.name, way.name, spins))
    steps.expect_way_on(("%s, after %s that left a level"):format(case.name, way.name))
    tap(steps.WINDOW .. "/Top/Back")
    wait_for_scene "Lobby_Scene"
  end
end
