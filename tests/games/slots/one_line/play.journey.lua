-- The one-line machine from the lobby: a win on the middle row, losing spins until one keeps reels 1 and
-- 2 turning long, a big win that also brings free spins, and the series to its summary; the chips match
-- the wallet after each spin.
local steps = require "games.slots.steps"
local grid = steps.grid
local W = steps.use(steps.ONE_LINE)
local LOSE = grid({ 1, 2, 3 }, { 4, 5, 6 }, { 7, 8, 9 })

sandbox.olslots_house { quiet = true }
steps.sit_down(steps.ONE_LINE.room)
steps.expect_frame_clear()
shot "slots/one-line-ready"

-- Three grapes on the line.
sandbox.olslots { room = "OLSLOTO_COMMON", grid = grid({ 5, 6, 7 }, { 4, 4, 4 }, { 8, 9, 3 }) }
steps.spin()
steps.wait_past_level_up(W .. "/Machine/Show/WinNum", 15)
wait_for_text(W .. "/Bottom/Controls/Win/Value", "5.00", 10)
wait(0.3)
shot "slots/one-line-win"
steps.wait_for_idle(20)
wait_for_text(steps.CHIPS, steps.shown_chips(steps.chips_of_the_sandbox()))

-- A losing spin keeps the player waiting on reels 1 and 2 when its drawn first number is low.
local reel = W .. "/Machine/Reels/Reel2"
local waited = false
for _ = 1, 12 do
  sandbox.olslots { room = "OLSLOTO_COMMON", grid = LOSE }
  steps.spin()
  wait_until(function() return find(reel):GetComponent("SlotsReel").InStop end, "reel 1 stopping", 10)
  if find(reel):GetComponent("SlotsReel").MinimumRotateDistance > 0 then
    waited = true
    shot "slots/one-line-suspense"
  end
  steps.wait_for_idle(20)
  if waited then break end
end
expect(waited, true)
wait_for_text(steps.CHIPS, steps.shown_chips(steps.chips_of_the_sandbox()))

-- Three watermelons, seventy stakes, a big win that also brings ten free spins: the big win's pop-up,
-- then the series plays by itself; its last spin wins.
sandbox.olslots { room = "OLSLOTO_COMMON", clear = true }
-- Its fifth free spin is a big win that brings two more: closing that pop-up starts one spin, not two.
sandbox.olslots { room = "OLSLOTO_COMMON", grid = grid({ 1, 2, 4 }, { 3, 3, 3 }, { 4, 5, 6 }), free = 10 }
for _ = 1, 4 do sandbox.olslots { room = "OLSLOTO_COMMON", grid = LOSE } end
sandbox.olslots { room = "OLSLOTO_COMMON", grid = grid({ 1, 2, 4 }, { 3, 3, 3 }, { 4, 5, 6 }), free = 2 }
for _ = 1, 6 do sandbox.olslots { room = "OLSLOTO_COMMON", grid = LOSE } end
sandbox.olslots { room = "OLSLOTO_COMMON", grid = grid({ 1, 2, 3 }, { 4, 4, 4 }, { 5, 6, 7 }) }
local before = #sent(steps.SPIN)
steps.spin()
wait_for("getSlotBigWin/Card", 20)
-- Its coin shower falls otherwise from run to run: its words are checked, not its picture.
wait_for_text("getSlotBigWin/Card/Plate/Amount", "7.00", 10)
tap "getSlotBigWin/Background"
wait_for_gone("getSlotBigWin/Card", 5)
wait_for(W .. "/Bottom/Controls/Spin/Free", 10)
shot "slots/one-line-free-series"
wait_for("getSlotBigWin/Card", 60)
local asked = #sent(steps.SPIN)
tap "getSlotBigWin/Background"
wait_until(function() return #sent(steps.SPIN) > asked end, "the next free spin", 10)
wait(1)
expect(#sent(steps.SPIN), asked + 1)
wait_for("overFreeSpin/Card/Count", 120)
-- Twelve free spins and the spin that won them, each under its own id.
expect(#sent(steps.SPIN), before + 13)
for k = before + 2, #sent(steps.SPIN) do expect(sent(steps.SPIN)[k].iSpinID, sent(steps.SPIN)[k - 1].iSpinID + 1) end
wait_for_gone("overFreeSpin/Card", 8)
steps.wait_for_idle(15)
wait_for_text(steps.CHIPS, steps.shown_chips(steps.chips_of_the_sandbox()))

-- The help page slides up and away.
tap(W .. "/Bottom/Controls/PayTable")
wait_for(W .. "/Help/Close", 3)
wait(0.4)
shot "slots/one-line-help"
steps.expect_help_close_in_place(W, "Help/Close")
tap(W .. "/Help/Close")
wait_for_gone(W .. "/Help/Close", 3)
