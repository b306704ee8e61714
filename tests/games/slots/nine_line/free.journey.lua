-- The nine-line machine's free spins: three scatters light the lamp ring, started by hand; its lamp's
-- spins open the free-spin pop-up; wilds show their "double" tip in the series; a second award starts the
-- ring by its countdown; a count that no lamp shows opens the pop-up at once; the series ends with its
-- summary, and the chips match the wallet.
local steps = require "games.slots.steps"
local grid = steps.grid
local W = steps.use(steps.NINE_LINE)
local RING = W .. "/Machine/Show/RollPlate/Panel"
local LOSE = grid({ 1, 2, 3 }, { 4, 5, 6 }, { 7, 1, 2 })
local SCATTERS = grid({ 10, 1, 10 }, { 2, 10, 3 }, { 4, 5, 6 })

sandbox.olslots_house { quiet = true }
steps.sit_down(steps.NINE_LINE.room)

sandbox.olslots { room = "OLSLOTO_NL", grid = SCATTERS, free = 5 }
sandbox.olslots { room = "OLSLOTO_NL", grid = grid({ 1, 2, 3 }, { 11, 11, 11 }, { 4, 5, 6 }) }
sandbox.olslots { room = "OLSLOTO_NL", grid = SCATTERS, free = 3 }
sandbox.olslots { room = "OLSLOTO_NL", grid = SCATTERS, free = 25 }
for _ = 1, 40 do sandbox.olslots { room = "OLSLOTO_NL", grid = LOSE } end
steps.spin()
steps.wait_past_level_up(RING, 15)
wait(0.5)
shot "slots/nine-line-ring"
tap(RING .. "/Start")
wait_for("getFreeSpin/Card/Count", 20)
expect(text "getFreeSpin/Card/Count", "5")
wait(0.6)
shot "slots/nine-line-free-popup"
tap "getFreeSpin/Background"
wait_for_gone("getFreeSpin/Card", 5)

-- The first free spin: three wilds, each with its "double" tip.
wait_for(W .. "/Machine/Show/TapLayer", 20)
wait_for(W .. "/Machine/Reels/Reel1/SlotsSymbol1/Double", 5)
wait(0.4)
shot "slots/nine-line-free-double"

-- The second: three scatters again; the ring starts by itself after its countdown.
steps.wait_past_level_up(RING, 25)
wait_for_text(RING .. "/Tick", "(19s)", 3)
wait_for("getFreeSpin/Card/Count", 40)
expect(text "getFreeSpin/Card/Count", "3")
tap "getFreeSpin/Background"
wait_for_gone("getFreeSpin/Card", 5)

-- The third: 25 spins, which no lamp shows: the pop-up opens without the ring.
wait_for("getFreeSpin/Card/Count", 25)
expect(text "getFreeSpin/Card/Count", "25")
expect(shown(RING), false)
tap "getFreeSpin/Background"

wait_for("overFreeSpin/Card/Count", 200)
-- Its coin shower falls otherwise from run to run: its words are checked, not its picture.
expect(text "overFreeSpin/Card/Count", "7.20")
wait_for_gone("overFreeSpin/Card", 8)
steps.wait_for_idle(15)
wait_for_text(steps.CHIPS, steps.shown_chips(steps.chips_of_the_sandbox()))
