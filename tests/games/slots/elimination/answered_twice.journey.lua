-- The elimination machine at a server that answers every request twice: each refill drops once, into the
-- holes that its burst left, so the cascade runs its three steps to the same total and the chips on screen
-- stay the wallet's.
local steps = require "games.slots.steps"
local grid = steps.grid
local W = steps.use(steps.ELIMINATION)
local ROOM = "OLSLOTO_ELM"

local function top(...)
  local list = { ... }
  for _ = #list + 1, 15 do table.insert(list, 0) end
  return list
end

sandbox.olslots_house { quiet = true }
answer_twice "OneLineSlots"
steps.sit_down(steps.ELIMINATION.room)
local before = steps.chips_of_the_sandbox()

sandbox.olslots { room = ROOM, grid = grid({ 2, 5, 6, 7, 8 }, { 1, 1, 1, 9, 3 }, { 3, 4, 2, 5, 6 }),
                  refills = { top(9, 2, 7), top(8, 9, 9), top(6, 7, 1, 2) }, big = false, mega = false }
steps.spin()
wait_until(function() return #sent "MSGID_SLOTO_ELM_Fill" >= 3 end, "the third refill asked for", 25)
wait_for_text(W .. "/Bottom/Controls/Win/Value", "2.25", 15)
steps.wait_for_idle(20)
expect(#sent "MSGID_SLOTO_ELM_Fill", 3)
expect(steps.chips_of_the_sandbox(), before - 100 + 2250)
wait_for_text(steps.CHIPS, steps.shown_chips(steps.chips_of_the_sandbox()))
expect(in_client "return Hall.AccountUtil.PlayerChips", steps.chips_of_the_sandbox())
