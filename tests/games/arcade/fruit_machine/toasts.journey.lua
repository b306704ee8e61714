-- What the fruit machine says in passing stands clear of its lamps, fruits, bets and buttons at every shape: an
-- area's limit, a start that the server refuses, a stake that the balance no longer covers, a chip that it
-- cannot cover and a guess that the server refuses.
local steps = require "games.arcade.fruit_machine.steps"

local SHAPES = { { 1024, 768, "4x3" }, { 1334, 750, "16x9" }, { 1600, 720, "20x9" } }

local function clear(words)
  wait_until(function() return shown("=" .. words) end, "the toast " .. words, 3)
  toast_covers_nothing(words, "SgjUWindow")
end

steps.enter(2000)
for _ = 1, 6 do tap "ChipSize/Add" end
for _, shape in ipairs(SHAPES) do
  screen(shape[1], shape[2])
  wait(0.5)
  steps.stake(2, 6)
  wait(0.3)
  shot("fruit/toast-limit-" .. shape[3])
  clear "Area betting limit exceeded"
  sandbox.sgju { refuse = "start" }
  tap "SgjUWindow/Start"
  wait_for_sent "MSGID_FRUIT_GAME_START"
  wait_for "OperaAlert"
  clear(text "OperaAlert")
  tap "SgjUWindow/Cancel"
end

-- 1,500 lost on the fruits, so that the 500 left cannot cover the stake that stays on, nor another chip.
screen(1334, 750)
steps.stake(1, 5)
steps.stake(3, 5)
steps.stake(4, 5)
steps.spin({ 4 }, 0)
steps.wait_for_betting()
for _, shape in ipairs(SHAPES) do
  screen(shape[1], shape[2])
  wait(0.5)
  tap "SgjUWindow/Start"
  clear "Not enough chips. Please top up."
end
tap "SgjUWindow/Cancel"
steps.stake(0, 5)
for _, shape in ipairs(SHAPES) do
  screen(shape[1], shape[2])
  wait(0.5)
  tap "Area5/Button"
  wait(0.3)
  shot("fruit/toast-recharge-" .. shape[3])
  clear "Not enough chips. Please top up."
end

-- A guess that the server refuses, over the guess's own panel.
tap "SgjUWindow/Cancel"
sandbox.account { chips = 20000 * 1000 }
in_client "Hall.PublicProxy.sendShortDataReq()"
steps.expect_chips_of_the_sandbox()
for _, shape in ipairs(SHAPES) do
  screen(shape[1], shape[2])
  wait(0.5)
  steps.stake(0)
  steps.spin({ 5 }, 0)
  wait_for "ComparePanel/Btn/Big"
  sandbox.sgju { refuse = "guess" }
  tap "ComparePanel/Btn/Big/Button"
  wait_for "OperaAlert"
  wait(0.3)
  shot("fruit/toast-guess-" .. shape[3])
  clear(text "OperaAlert")
  wait_for_gone("ComparePanel", 15)
  tap "SgjUWindow/Cancel"
end
