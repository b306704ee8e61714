-- A guess answer that comes when no guess waits for it changes nothing: the stake stays, the panel stays open,
-- and once collected the chips are the wallet's.
local steps = require "games.slots.steps"
local grid = steps.grid
local W = steps.WINDOW
local PANEL = W .. "/GuessPanel/Panel"
local function counted() return in_client "return Hall.AccountUtil.PlayerChips" end

sandbox.slots_house { quiet = true }
steps.sit_down(steps.WEALTH)
sandbox.slots { room = "SLOTO_CS", grid = grid({ 1, 3, 4, 5, 6 }, { 2, 2, 2, 2, 8 }, { 3, 4, 5, 6, 7 }) }
steps.spin()
wait_for(W .. "/GuessAt/Guess", 20)
wait(0.6)
tap(W .. "/GuessAt/Guess")
wait_for(PANEL .. "/Close", 3)
wait(0.4)
local chips, stake = counted(), text(PANEL .. "/Stake/Amount")

-- A lost guess that was never made.
push("Slots", "MSGID_SLOTO_GUESS", { ret = 0, allWinNum = 0 })
wait(3)
expect(shown(PANEL .. "/Close"), true)
expect(text(PANEL .. "/Stake/Amount"), stake)
expect(counted(), chips)

tap(PANEL .. "/Close")
wait_for_gone(PANEL, 5)
steps.wait_for_idle(20)
expect(counted(), steps.chips_of_the_sandbox())
wait_for_text(steps.CHIPS, steps.shown_chips(steps.chips_of_the_sandbox()))
