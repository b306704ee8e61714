-- A game decided by a chosen comparison. The own player raises with the first chip, looks in the second
-- round (every amount doubles after it, and the chips say so), raises with the second chip, which locks the
-- first two, and in the third round compares with the house player, who holds the weaker hand.
local steps = require "games.cards.gold_flower.steps"
local hand = steps.hand

steps.sit_down { house = 1, deals = { { hand "A0 A1 K2", hand "20 51 92" } },
                 moves = { [1] = { "follow", "follow", "follow" } } }
local before = steps.chips_of_the_sandbox()

steps.wait_for_turn(20)
expect(steps.chip_labels(), { "2", "5", "10", "20" })
expect(steps.can_tap "BottomPanel/SeePokerBtn", false)
steps.act "BottomPanel/ChipBtn/chip1Btn"
expect(wait_for_sent(steps.ADD), { lScore = 2000, wAddTag = 1 })

steps.wait_for_turn()
tap "BottomPanel/SeePokerBtn"
expect(wait_for_sent(steps.LOOK), { CurrentUserSeatID = 0 })
wait_for("PlayerPanel/Player4/ScoreAndPoker/Lab/PokerName", 5)
expect(steps.chip_labels(), { "4", "10", "20", "40" })
steps.act "BottomPanel/ChipBtn/chip2Btn"
expect(wait_for_sent(steps.ADD), { lScore = 10000, wAddTag = 1 })

steps.wait_for_turn()
expect(steps.can_tap "BottomPanel/ChipBtn/chip1Btn", false)
expect(steps.can_tap "BottomPanel/ChipBtn/chip2Btn", false)
expect(steps.can_tap "BottomPanel/ChipBtn/chip3Btn", true)
tap "BottomPanel/ComparePokerBtn"
wait_for("ComparePanel/TipBoard", 5)
wait(0.6)
-- The prompt lies over no hand, the own included.
local prompt = layout_box("GoldFlowerWindow", find "ComparePanel/TipBoard")
local cards = find_all "PlayerPanel/Player*/ScoreAndPoker/Holder/Poker/*/Back"
for _, face in ipairs(find_all "PlayerPanel/Player*/ScoreAndPoker/Holder/Poker/*/Face") do cards[#cards + 1] = face end
expect(#cards >= 6, true)
for _, card in ipairs(cards) do
  if boxes_meet(prompt, layout_box("GoldFlowerWindow", card)) then error("the prompt covers " .. driver.path_of(card)) end
end
shot "gold_flower/choosing"
tap "PlayerPanel/Player0/SendCompare"
expect(wait_for_sent(steps.COMPARE), { lCompareUser = 1, lScore = 10000, lTag = 0 })
wait_for("ComparePanel/Vs", 5)
wait(1)
shot "gold_flower/comparison"
steps.wait_for_game_over(20)
expect(steps.chips_of_the_sandbox(), before + 8000)
steps.expect_chips_on_screen()
