-- Shz from the lobby: a spin that wins a marquee chance and free rolls at once. A cut during the marquee
-- brings the player back into the marquee, and no roll spins under it; once it ends, the series opens with
-- the dragons and its award, and its rolls follow.
local steps = require "games.slots.steps"
local grid = steps.grid
local W = steps.use(steps.SHZ)
local MARY = W .. "/MarySlotPanel/"

sandbox.slots_house { quiet = true }
steps.sit_down(steps.SHZ.room)

sandbox.slots { room = "OLSLOTO_SHZ", grid = grid({ 3, 4, 5, 6, 10 }, { 9, 9, 9, 1, 2 }, { 10, 6, 7, 8, 10 }), free = 6 }
sandbox.shz { marquee = { 8, { 4, 7, 4, 4 } } }
local spins = #sent(steps.SPIN)
steps.spin()
wait_for(MARY .. "Ring", 20)
wait_for_text(MARY .. "WinPanel/WinLabel/valueTxt", "1,260.00", 15)

local entered = #sent(steps.ENTER)
cut "Slots"
wait_until(function() return #sent(steps.ENTER) > entered end, "the room entered again", 30)
wait_for(MARY .. "Ring", 10)
wait(3)
expect(#sent(steps.SPIN), spins + 1)
expect(steps.machine():InBonus(), true)
sandbox.shz { marquee = { 19, { 2, 3, 5, 6 } } }
wait_for_gone(MARY .. "Ring", 20)
expect(#sent(steps.SPIN), spins + 1)
wait_for(W .. "/NormalSlotPanel/FreeRollPanel/bibie_6", 10)
wait_until(function() return steps.machine():RoundTip() == "1" end, "round 1", 15)
wait_until(function() return #sent(steps.SPIN) == spins + 2 end, "the first roll", 5)
