-- The cave theme's odds wheel: a bonus spin with the lucky multipliers 3, 5 and 2 rolls the wheel three
-- times, the total reads "x3", "x8" and "x10", and the lucky win shows; then a list that holds a 1 rolls only
-- its other entries and still ends.
local steps = require "games.slots.steps"
local grid = steps.grid
local W = steps.WINDOW
local BONUS = grid({ 12, 3, 4, 5, 6 }, { 2, 2, 2, 2, 8 }, { 3, 4, 5, 6, 7 })
local TOTAL = W .. "/RollPlate/Panel/Odds/Total"

sandbox.slots_house { quiet = true }
steps.sit_down(steps.CAVE)
shot "slots/croods-ready"
sandbox.slots { room = "SLOTO_YSR", grid = BONUS, lucky = { 3, 5, 2 } }
steps.spin()
steps.wait_past_level_up(W .. "/RollPlate/Panel", 15)
wait(1.5)
shot "slots/croods-wheel"
wait_for_text(TOTAL, "x3", 20)
local wheel = find(W .. "/RollPlate"):GetComponent "SlotoRollPlate"
expect(math.abs(wheel:angle() - 60) < 0.2, true)
wait(0.3)
shot "slots/croods-x3"
wait_for_text(TOTAL, "x8", 20)
expect(math.abs(wheel:angle() - 120) < 0.2, true)
wait_for_text(TOTAL, "x10", 20)
expect(math.abs(wheel:angle()) < 0.2 or math.abs(wheel:angle() - 360) < 0.2, true)
wait_for("LuckyWin/Card", 5)
wait(1.2)
shot "slots/croods-lucky"
steps.wait_for_idle(30)
wait_for_text(steps.CHIPS, steps.shown_chips(steps.chips_of_the_sandbox()))

-- The wheel shows its total until the next spin; a 1 among the multipliers is passed over: 1 and 5 roll once, to "x5".
sandbox.slots { room = "SLOTO_YSR", grid = BONUS, lucky = { 1, 5 } }
expect(shown(W .. "/RollPlate/Panel"), true)
steps.spin()
expect(shown(W .. "/RollPlate/Panel"), false)
steps.wait_past_level_up(W .. "/RollPlate/Panel", 15)
wait_for_text(TOTAL, "x5", 25)
steps.wait_for_idle(30)
wait_for_text(steps.CHIPS, steps.shown_chips(steps.chips_of_the_sandbox()))
