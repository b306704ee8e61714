-- A player who has not bet may leave while the house plays its turn; the table plays on without them.
local steps = require "games.cards.blackjack.steps"

steps.sit_down { house = 1 }
wait_for "Seat1/Name"
wait_for("Seat1/Bet/Label", 20)
wait_until(function() return #logged "协议号：5041" > 0 end, "the house's turn", 30)
tap "BlackJack/Return"
wait_for_lobby()
wait(10)
enter_game "BlackJack"
wait_for "BlackJack/Seat0/Name"
