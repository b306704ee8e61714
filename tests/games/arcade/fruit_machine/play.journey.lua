-- Spins of the fruit machine: a plain win guessed right, a loss, the two lucky lamps, a special prize, a guess lost
-- and wins collected; after each, the chips shown are the sandbox's.
local steps = require "games.arcade.fruit_machine.steps"

steps.enter(20000)
shot "fruit/machine"
expect_inside_rim("SgjUWindow", find "SgjUWindow/Me/Avatar/Head", find "SgjUWindow/Me/Avatar/Frame")
steps.stake(0)
steps.stake(7)
expect(text "TotalBet/Value", "2")

-- A plain win: the small BAR pays its stake 25 times, and the guess is offered.
steps.spin({ 5 }, 0)
wait_for "ComparePanel/Btn/Big"
expect(text "WinBox/Win", "25")
steps.expect_chips_of_the_sandbox()
expect(sandbox.account {}.chips, (20000 - 2 + 25) * 1000)
shot "fruit/plain-win"

-- Big, and the server draws 9: the win doubles.
sandbox.sgju { guess = 9 }
tap "ComparePanel/Btn/Big/Button"
expect(wait_for_sent "MSGID_FRUIT_GUESS", { guess = 1 })
wait(2.5)
expect(text "ComparePanel/ChaneVal", "9")
expect(shown "ComparePanel/LotteryingAnim/Right/kuang", true)
shot "fruit/guess-won"
wait_for_gone "ComparePanel"
steps.expect_chips_of_the_sandbox()
expect(sandbox.account {}.chips, (20023 + 25) * 1000)
-- The WIN reads what the double paid.
expect(text "WinBox/Win", "50")

-- A melon, on which nothing is staked: a loss, and betting again.
steps.spin({ 9 }, 0)
expect(shown "ComparePanel", false)
steps.wait_for_betting()
steps.expect_chips_of_the_sandbox()
shot "fruit/loss"

-- The lucky lamp on the left: the light goes on from lamp 22 to the small apple.
steps.spin({ 23, 22 }, 1)
wait_for "ComparePanel/Btn/Big"
expect(shown "Lamps/22/LotteryEffect", true)
expect(shown "Lamps/23/LotteryEffect", true)
expect(shown "Area7/Hit", true)
expect(text "WinBox/Win", "3")
shot "fruit/lucky-one"

-- Small, and the server draws 7, which is big: the win is lost.
sandbox.sgju { guess = 7 }
tap "ComparePanel/Btn/Small/Button"
wait(2.5)
expect(text "ComparePanel/ChaneVal", "7")
expect(shown "ComparePanel/LotteryingAnim/Right/kuang", true)
shot "fruit/guess-lost"
wait_for_gone "ComparePanel"
steps.expect_chips_of_the_sandbox()
expect(sandbox.account {}.chips, (20046 - 2 + 3 - 3) * 1000)
expect(text "WinBox/Win", "0")

-- The lucky lamp on the right: lamp 10, then the big BAR and an apple.
steps.spin({ 6, 10, 3 }, 2)
wait_for "ComparePanel/Btn/Big"
expect(text "WinBox/Win", "55")
for _, lamp in ipairs { 10, 3, 6 } do expect(shown("Lamps/" .. lamp .. "/LotteryEffect"), true) end
expect(shown "Area7/Hit", true)
expect(shown "Area0/Hit", false)
shot "fruit/lucky-row"
tap "SgjUWindow/Collect"
wait_for "Screen/CoinAnim"
expect(shown "ComparePanel", false)
steps.expect_chips_of_the_sandbox()
shot "fruit/collected"

-- Every apple: the special prize's show, and its icon at the head of the strip.
sandbox.sgju { lamps = { 6, 11, 17, 23 }, prize = 5 }
tap "SgjUWindow/Start"
wait_for("SpecialLottery5", 40)
wait(0.7)
shot "fruit/special"
wait_for "ComparePanel/Btn/Big"
expect(text "WinBox/Win", "18")
wait(1.2)
shot "fruit/special-history"
tap "SgjUWindow/Collect"
steps.expect_chips_of_the_sandbox()
expect(sandbox.account {}.chips, (20044 - 2 + 55 - 2 + 18) * 1000)

-- Leaving.
tap "SgjUWindow/Return"
wait_for_sent "MSGID_FRUIT_EXIT_ROOM"
wait_for_scene "Lobby_Scene"
