-- Csd's free game from the lobby: three scatters start it with its banner and the free game's look, its
-- spins run by themselves (a column of gold wilds is lit by its bright ingot first), and its last spin drops
-- the look and shows the character with the free game's total. Then a screen of one symbol: the all-alike
-- award, announced by the character. The chips against the wallet after each.
local steps = require "games.slots.steps"
local grid = steps.grid
local W = steps.use(steps.CSD)

sandbox.slots_house { quiet = true }
steps.sit_down(steps.CSD.room)

local function machine() return steps.machine() end
local function label() return find(W .. "/Bottom/Controls/Win/Value"):GetComponent "UINumberChange" end

-- Three scatters in the top row, and 9s on the middle line: two free spins.
sandbox.slots { room = "OLSLOTO_Csd", grid = grid({ 10, 10, 10, 4, 5 }, { 9, 9, 9, 6, 7 }, { 3, 4, 5, 6, 7 }), free = 2 }
-- The first free spin: the fourth column all gold wilds, lit by its bright ingot; 9s on a line through it.
sandbox.slots { room = "OLSLOTO_Csd", grid = grid({ 3, 4, 5, 11, 6 }, { 6, 7, 8, 11, 9 }, { 7, 8, 9, 11, 3 }) }
-- The last: 5s on the bottom line.
sandbox.slots { room = "OLSLOTO_Csd", grid = grid({ 3, 4, 6, 7, 8 }, { 6, 7, 8, 9, 6 }, { 5, 5, 5, 3, 4 }) }
local first = #sent(steps.SPIN)
steps.spin()
wait_until(function() return shown(W .. "/TopCanvas/FreeBanner") end, "the free game's banner", 20)
wait(0.5)
shot "csd/free-banner"
wait_until(function() return machine():InFreeLook() end, "the free game's look", 10)
wait(0.5)
shot "csd/free-look"
wait_until(function() return shown(W .. "/Machine/Brights/Bright4/BrightIngot") end, "the bright ingot", 20)
wait(0.6)
shot "csd/bright-ingot"
wait_until(function() return machine():CsdShowing() == "gxhd" end, "the free game's total", 30)
expect(machine():InFreeLook(), false)
expect(#sent(steps.SPIN), first + 3)
-- Three 9s, then three 9s through the gold column, then three 5s, at 0.1 a line: 0.2 + 0.2 + 1.
wait_for_text(W .. "/TopCanvas/CsdAt/Character/Text", "1.40", 2)
expect(label():GetTargetValue(), 1400)
shot "csd/free-total"
steps.wait_for_idle(20)
wait_for_text(steps.CHIPS, steps.shown_chips(steps.chips_of_the_sandbox()))

-- A screen of 2s with two wilds: the all-alike award, the bet per line times 2500.
sandbox.slots { room = "OLSLOTO_Csd", grid = grid({ 2, 2, 2, 2, 2 }, { 2, 12, 2, 2, 2 }, { 2, 2, 2, 11, 2 }) }
steps.spin()
wait_until(function() return machine():CsdShowing() == "csqp" end, "the all-alike award", 20)
wait_for_text(W .. "/TopCanvas/CsdAt/Character/Text", "250.00", 3)
shot "csd/all-alike"
steps.wait_for_idle(20)
wait_for_text(W .. "/Bottom/Controls/Win/Value", "250.00", 5)
wait_for_text(steps.CHIPS, steps.shown_chips(steps.chips_of_the_sandbox()))
