-- The table on a tablet's 4:3 screen and on a tall phone's 20:9 one.
local steps = require "games.cards.blackjack.steps"

screen(1024, 768)
steps.sit_down { house = 1 }
steps.wait_for_bets()
shot "blackjack/tablet"
screen(1600, 720)
wait(0.5)
shot "blackjack/tall-phone"

-- The rules, on the design's screen.
screen(1334, 750)
tap "BlackJack/Help/RulesButton"
wait_for "RulesPanel/Close"
wait(0.4)
shot "blackjack/help"
tap "RulesPanel/Close"
wait_for_gone "RulesPanel/Close"
