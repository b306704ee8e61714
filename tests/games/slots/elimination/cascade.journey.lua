-- The elimination machine from the lobby: a cascade of three steps whose tiles burst and fall, and its
-- total; the same cascade with a third scatter falling in, which awards free spins in its middle; the
-- series to its summary; and a big win that shows the cascade's total. The chips match the wallet after
-- each cascade.
local steps = require "games.slots.steps"
local grid = steps.grid
local W = steps.use(steps.ELIMINATION)
local ROOM = "OLSLOTO_ELM"
local LOSE = grid({ 1, 4, 7, 1, 4 }, { 2, 5, 8, 2, 5 }, { 3, 6, 9, 3, 6 })

-- Ones across the middle, then twos, then nines over four reels fall into line; the last refill
-- matches nothing.
local function top(...)
  local list = { ... }
  for _ = #list + 1, 15 do table.insert(list, 0) end
  return list
end
local CASCADE = grid({ 2, 5, 6, 7, 8 }, { 1, 1, 1, 9, 3 }, { 3, 4, 2, 5, 6 })
local REFILLS = { top(9, 2, 7), top(8, 9, 9), top(6, 7, 1, 2) }
local WITH_SCATTER = grid({ 2, 5, 6, 10, 10 }, { 1, 1, 1, 9, 3 }, { 3, 4, 2, 5, 6 })
local SCATTER_REFILLS = { top(9, 2, 10), top(8, 9, 9), top(6, 7, 1, 2) }

sandbox.olslots_house { quiet = true }
steps.sit_down(steps.ELIMINATION.room)
shot "slots/elimination-ready"

sandbox.olslots { room = ROOM, grid = CASCADE, refills = REFILLS, big = false, mega = false }
steps.spin()
wait_until(function()
  local burst = find(W .. "/Machine/Reels/Reel1/SlotsSymbol1/Burst")
  return burst ~= nil
end, "the first burst", 15)
wait(0.2)
shot "slots/elimination-burst"
wait_until(function() return #sent "MSGID_SLOTO_ELM_Fill" >= 1 end, "the first refill asked for", 6)
wait(0.25)
shot "slots/elimination-fall"
wait_until(function() return #sent "MSGID_SLOTO_ELM_Fill" >= 3 end, "the third refill asked for", 20)
wait_for_text(W .. "/Bottom/Controls/Win/Value", "2.25", 15)
wait(0.3)
shot "slots/elimination-total"
steps.wait_for_idle(20)
expect(#sent "MSGID_SLOTO_ELM_Fill", 3)
wait_for_text(steps.CHIPS, steps.shown_chips(steps.chips_of_the_sandbox()))

-- A third scatter falls in with the first refill: the free spins are awarded before the cascade goes on.
sandbox.olslots { room = ROOM, grid = WITH_SCATTER, refills = SCATTER_REFILLS, big = false, mega = false }
for _ = 1, 9 do sandbox.olslots { room = ROOM, grid = LOSE } end
sandbox.olslots { room = ROOM, grid = CASCADE, refills = REFILLS, big = false, mega = false }
steps.spin()
wait_for("getFreeSpin/Card/Count", 25)
expect(text "getFreeSpin/Card/Count", "10")
expect(#sent "MSGID_SLOTO_ELM_Fill", 4)
wait(0.6)
shot "slots/elimination-free-in-cascade"
tap "getFreeSpin/Background"
wait_for_gone("getFreeSpin/Card", 5)
wait_until(function() return #sent "MSGID_SLOTO_ELM_Fill" >= 6 end, "the cascade going on", 20)
wait_for(W .. "/Bottom/Controls/Spin/Free", 20)
wait_for("overFreeSpin/Card/Count", 200)
-- Its coin shower falls otherwise from run to run: its words are checked, not its picture.
expect(text "overFreeSpin/Card/Count", "2.25")
wait_for_gone("overFreeSpin/Card", 8)
steps.wait_for_idle(15)
wait_for_text(steps.CHIPS, steps.shown_chips(steps.chips_of_the_sandbox()))

-- A big win shows the cascade's total, not its first step's.
sandbox.olslots { room = ROOM, grid = CASCADE, refills = REFILLS, big = true }
steps.spin()
wait_for("getSlotBigWin/Card", 30)
wait_for_text("getSlotBigWin/Card/Plate/Amount", "2.25", 10)
shot "slots/elimination-big-total"
tap "getSlotBigWin/Background"
steps.wait_for_idle(15)
wait_for_text(steps.CHIPS, steps.shown_chips(steps.chips_of_the_sandbox()))
