-- The fruit machine's big moments: ten auto spins ended by the auto-stop, a tap that skips a win's show,
-- the jackpot, free-spin and mega win pop-ups in that order, and the free series to its closing pop-up.
local steps = require "games.slots.steps"
local grid = steps.grid
local W = steps.WINDOW
local LOSE = grid({ 1, 2, 3, 4, 5 }, { 6, 7, 8, 9, 1 }, { 2, 3, 4, 5, 6 })

-- The house players sit still, so that their figures are the same in every picture.
sandbox.slots_house { quiet = true }
steps.sit_down(steps.FRUIT)

-- A long press opens the auto list; ten auto spins run until the auto-stop.
hold(W .. "/Bottom/Controls/Spin/SpinButton", 0.8)
wait_for(W .. "/Bottom/Controls/Spin/AutoList/Counts/10")
wait(0.3)
shot "slots/fruit-auto-list"
for _ = 1, 10 do sandbox.slots { room = "SLOTO_FRUIT", grid = LOSE } end
tap(W .. "/Bottom/Controls/Spin/AutoList/Counts/10")
wait_for_sent(steps.SPIN)
wait_for_text(W .. "/Bottom/Controls/Spin/AutoStop/Count", "9")
shot "slots/fruit-auto"
wait_for_sent(steps.SPIN, 15)
tap(W .. "/Bottom/Controls/Spin/AutoStop")
steps.wait_for_idle(15)
expect(shown(W .. "/Bottom/Controls/Spin/SpinButton"), true)
local spins = #sent(steps.SPIN)
wait(3)
expect(#sent(steps.SPIN), spins)
wait_for_text(steps.CHIPS, steps.shown_chips(steps.chips_of_the_sandbox()))

-- A tap on the reels skips a plain win's show and the next spin starts.
sandbox.slots { room = "SLOTO_FRUIT", clear = true }
sandbox.slots { room = "SLOTO_FRUIT", grid = grid({ 1, 3, 4, 5, 6 }, { 2, 2, 2, 2, 8 }, { 3, 4, 5, 6, 7 }) }
sandbox.slots { room = "SLOTO_FRUIT", grid = LOSE }
steps.spin()
steps.wait_past_level_up(W .. "/Machine/Show/TapLayer", 15)
local before = #sent(steps.SPIN)
tap(W .. "/Machine/Show/TapLayer")
wait_until(function() return #sent(steps.SPIN) > before end, "the next spin", 5)
steps.wait_for_idle(15)
wait_for_text(steps.CHIPS, steps.shown_chips(steps.chips_of_the_sandbox()))

-- At the top bet a jackpot run of four, three scatters and a mega win: the jackpot first, then the free
-- spins, then the mega win.
tap(W .. "/Bottom/Controls/Bet/Max")
sandbox.slots { room = "SLOTO_FRUIT", grid = grid({ 12, 12, 12, 12, 3 }, { 1, 1, 1, 1, 1 }, { 10, 10, 10, 5, 6 }), mega = true }
for spin = 1, 10 do
  sandbox.slots { room = "SLOTO_FRUIT", grid = spin == 5 and grid({ 1, 3, 4, 5, 6 }, { 7, 7, 7, 9, 8 }, { 3, 4, 5, 6, 7 }) or LOSE }
end
steps.spin()
steps.wait_past_level_up("getSlotJackpot/Card/Title", 20)
wait(1)
shot "slots/fruit-jackpot"
tap "getSlotJackpot/Background"
wait_for("getFreeSpin/Card/Count", 8)
expect(text "getFreeSpin/Card/Count", "10")
wait(0.6)
shot "slots/fruit-free-spins"
wait_for("getSlotMegawin/Card/Plate/Amount", 12)
wait(2)
shot "slots/fruit-mega"
tap "getSlotMegawin/Background"
wait_for_gone("getSlotMegawin/Card", 5)
-- The free series plays by itself and ends with its pop-up.
wait_for(W .. "/Bottom/Controls/Spin/Free", 10)
shot "slots/fruit-free-series"
wait_for("overFreeSpin/Card/Count", 80)
wait(0.8)
shot "slots/fruit-free-over"
wait_for_gone("overFreeSpin/Card", 8)
steps.wait_for_idle(15)
wait_for_text(steps.CHIPS, steps.shown_chips(steps.chips_of_the_sandbox()))
