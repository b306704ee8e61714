-- A round that takes the player from level 1 to 2: the level's pop-up follows the result, and the reward for
-- leaving level 1, 100 chips, joins the chips on the table once it is collected (the table counts up to it,
-- until the server's next figure, which the sandbox keeps without it).
local steps = require "games.cards.blackjack.steps"
local card = steps.card

steps.sit_down { cards = { card(10), card(10, 1), card(6), card(7, 2), card(3) } }
steps.round { card(10), card(10, 1), card(6), card(7, 2), card(3) }
sandbox.account { level = 2 }
steps.act("Hit", steps.HIT)
steps.act("Stand", steps.STAND)
wait_for("LevelUp/Collect", 30)
wait_for_text("LevelUp/Level", "2")
wait_for_text("LevelUp/Reward", "100.00", 5)
shot "blackjack/level-up"
tap "LevelUp/Collect"
wait_for_log("UpdateMyTotalChips:" .. (steps.chips_of_the_sandbox() + 100000), 5)
wait_for_gone("LevelUp", 10)
