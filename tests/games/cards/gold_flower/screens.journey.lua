-- The table at 16:9, 4:3 and 20:9: the wait, a turn, a comparison and the game over; and the rules.
local steps = require "games.cards.gold_flower.steps"
local hand = steps.hand

local SCREENS = { { "", 1334, 750 }, { "-4x3", 1024, 768 }, { "-20x9", 1600, 720 } }
local function shots(name)
  for _, size in ipairs(SCREENS) do
    screen(size[2], size[3])
    wait(0.3)
    shot("gold_flower/screens/" .. name .. size[1])
  end
  screen(1334, 750)
end

steps.sit_down { wait = 8, deals = { { hand "A0 A1 A2", hand "20 51 92", hand "K0 Q1 J2" } },
                 moves = { [1] = { "follow", "look", "follow", "compare" }, [2] = { "follow", "follow" } } }
wait_for("WaitPanel/will_start_game", 15)
shots "wait"
tap "TopPanelLeft/HelpBtn"
wait_for("HelpPanel", 5)
wait(0.4)
shot "gold_flower/help"
tap "HelpPanel/Close"
wait_for_gone("HelpPanel", 5)
steps.wait_for_turn(20)
wait(0.5)
shots "turn"
steps.follow(1000)
steps.follow(1000)
steps.wait_for_turn()
tap "BottomPanel/ComparePokerBtn"
wait(0.3)
tap "PlayerPanel/Player1/SendCompare"
wait_for_sent(steps.COMPARE)
wait_for("ComparePanel/Vs", 5)
wait(1.2)
shots "comparison"
steps.wait_for_game_over(40)
wait(0.3)
shots "game-over"
