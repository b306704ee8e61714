-- Betting on the fruit machine: the chip sizes at both ends, an area's limit, all-bet, cancel, a start that the
-- server refuses, a stake above the balance, and a start without a bet.
local steps = require "games.arcade.fruit_machine.steps"

local function stakes()
  local shown = {}
  for area = 0, 7 do shown[#shown + 1] = text("Area" .. area .. "/Bet") end
  return shown
end

steps.enter(2000)
-- At every shape of screen the controls and the balance stand clear of the cabinet's lamps and of one another.
for _, shape in ipairs(require("app.shapes").SHAPES) do
  screen(shape[1], shape[2])
  frames(2)
  expect_apart("SgjUWindow", "ChipSize/Reduce", "Cabinet/Body")
  expect_apart("SgjUWindow", "ChipSize/Add", "TotalBet")
  expect_apart("SgjUWindow", "AllBet", "Cabinet/Body")
  expect_apart("SgjUWindow", "Cancel", "Start")
  expect_apart("SgjUWindow", "Top/Me", "Cabinet/Body")
end
screen(1334, 750)
frames(2)
tap "ChipSize/Reduce"
expect(text "ChipSize/Value", "1")
for _ = 1, 6 do tap "ChipSize/Add" end
expect(text "ChipSize/Value", "100")
shot "fruit/largest-chip"

-- Five chips of 100 bring the star to its limit of 500; a sixth is refused and changes nothing.
steps.stake(2, 5)
expect(text "Area2/Bet", "500")
tap "Area2/Button"
steps.wait_for_toast "Area betting limit exceeded"
expect(text "Area2/Bet", "500")
expect(text "SgjUWindow/Me/Chips", "1,500")
shot "fruit/limit"

-- All-bet puts a chip on each fruit in turn and stops at the star.
tap "SgjUWindow/AllBet"
steps.wait_for_toast "Area betting limit exceeded"
expect(stakes(), { "100", "100", "500", "0", "0", "0", "0", "0" })
expect(text "TotalBet/Value", "700")
expect(text "SgjUWindow/Me/Chips", "1,300")
shot "fruit/all-bet"

-- Cancel gives every chip back.
tap "SgjUWindow/Cancel"
expect(stakes(), { "0", "0", "0", "0", "0", "0", "0", "0" })
expect(text "SgjUWindow/Me/Chips", "2,000")
expect(field("SgjUWindow/Start", "Button", "interactable"), false)

-- A start that the server refuses: a toast, no spin, the stake and the balance kept.
steps.stake(0)
sandbox.sgju { refuse = "start" }
tap "SgjUWindow/Start"
wait_for_sent "MSGID_FRUIT_GAME_START"
wait(0.5)
expect(steps.field "isGaming", false)
expect(text "Area0/Bet", "100")
expect(text "SgjUWindow/Me/Chips", "1,900")
expect(field("SgjUWindow/Start", "Button", "interactable"), true)
expect(sandbox.account {}.chips, 2000 * 1000)
shot "fruit/refused-start"

-- 1,500 on the fruits, and a lucky lamp alone: a loss leaves 500, below the stake that stays on.
steps.stake(1, 5)
steps.stake(3, 5)
steps.stake(4, 4)
expect(text "TotalBet/Value", "1500")
steps.spin({ 4 }, 0)
steps.wait_for_betting()
steps.expect_chips_of_the_sandbox()
tap "SgjUWindow/Start"
steps.wait_for_toast "Not enough chips. Please top up."
expect(#sent "MSGID_FRUIT_GAME_START", 2)

-- All that is left on the BAR, lost; then a chip that the balance cannot cover, and a start with nothing on.
tap "SgjUWindow/Cancel"
steps.stake(0, 5)
steps.spin({ 14 }, 0)
steps.wait_for_betting()
steps.expect_chips_of_the_sandbox()
expect(sandbox.account {}.chips, 0)
tap "SgjUWindow/Cancel"
tap "Area5/Button"
steps.wait_for_toast "Not enough chips. Please top up."
expect(text "Area5/Bet", "0")
tap "SgjUWindow/Start"
steps.wait_for_toast "No bet"
shot "fruit/no-bet"
expect(#sent "MSGID_FRUIT_GAME_START", 3)
