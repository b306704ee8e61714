-- A forced comparison chain: with too few chips left for the largest raise, the own turn compares by force,
-- without the bar, and after each comparison it wins the next one follows five seconds later, until one
-- player is left.
local steps = require "games.cards.gold_flower.steps"
local hand = steps.hand

steps.sit_down { chips = 52000, deals = { { hand "A0 A1 A2", hand "20 51 92", hand "30 61 102" } },
                 moves = { [1] = { "follow", "follow" }, [2] = { "follow", "follow" } } }
steps.wait_for_turn(20)
steps.act "BottomPanel/ChipBtn/chip4Btn"
expect(wait_for_sent(steps.ADD), { lScore = 20000, wAddTag = 1 })
steps.follow(20000)
-- 11 chips are left: the third round's turn compares by force.
local first = wait_for_sent(steps.COMPARE, 40)
expect(first, { lCompareUser = 0, lScore = 0, lTag = 1 })
expect(steps.can_tap "BottomPanel/followBtn", false)
wait_for("ComparePanel/Vs", 5)
local second = wait_for_sent(steps.COMPARE, 10)
expect(second, { lTag = 1 })
steps.wait_for_game_over(20)
expect(steps.chips_of_the_sandbox(), 52000 + 82000)
steps.expect_chips_on_screen()
