-- The wealth-god theme's double up: a win staked on a colour and won, then on a suit and won, collected after
-- the two wins; then a win staked and lost, after which the panel closes by itself. The chips on screen are
-- the wallet's after each.
local steps = require "games.slots.steps"
local grid = steps.grid
local W = steps.WINDOW
local WIN = grid({ 1, 3, 4, 5, 6 }, { 2, 2, 2, 2, 8 }, { 3, 4, 5, 6, 7 })
local PANEL = W .. "/GuessPanel/Panel"

local function staked() return text(PANEL .. "/Stake/Amount") end

local function open_guess()
  sandbox.slots { room = "SLOTO_CS", grid = WIN }
  steps.spin()
  wait_for(W .. "/GuessAt/Guess", 20)
  wait(0.6)
  tap(W .. "/GuessAt/Guess")
  wait_for(PANEL .. "/Close", 3)
  wait(0.4)
end

-- A second tap while the answer is on its way is no second guess.
local function guess(button, won)
  sandbox.slots_guess { won = won }
  local before = #sent "MSGID_SLOTO_GUESS"
  tap(PANEL .. "/" .. button)
  tap(PANEL .. "/" .. button)
  wait_until(function() return #sent "MSGID_SLOTO_GUESS" > before end, "the guess", 3)
  wait(1.2)
  expect(#sent "MSGID_SLOTO_GUESS", before + 1)
end

sandbox.slots_house { quiet = true }
steps.sit_down(steps.WEALTH)
shot "slots/wealth-ready"
open_guess()
local win = steps.chips_of_the_sandbox()
shot "slots/wealth-guess"
local stake = staked()
guess("Colours/btn_Red", true)
shot "slots/wealth-colour-won"
expect(staked() ~= stake, true)
guess("Suits/btn_Hongtao", true)
wait(0.6)
shot "slots/wealth-suit-won"
tap(PANEL .. "/Close")
wait_for("LuckyWin/Card", 5)
wait(1)
shot "slots/wealth-collected"
steps.wait_for_idle(20)
wait_for_text(steps.CHIPS, steps.shown_chips(steps.chips_of_the_sandbox()))
expect(steps.chips_of_the_sandbox() > win, true)

-- A lost guess takes the win, and the panel closes by itself.
open_guess()
guess("Colours/btn_Black", false)
shot "slots/wealth-lost"
wait_for_gone(PANEL, 4)
steps.wait_for_idle(20)
wait_for_text(steps.CHIPS, steps.shown_chips(steps.chips_of_the_sandbox()))
