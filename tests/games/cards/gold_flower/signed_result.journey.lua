-- A result that the server writes with a sign: "+5" is a win, shown on the win's plate as it stands, and "-2.5"
-- a loss.
local steps = require "games.cards.gold_flower.steps"
local hand = steps.hand

steps.sit_down { deals = { { hand "A0 K0 Q1", hand "21 72 93", hand "30 51 82" } } }
steps.wait_for_turn(20)
push("GoldFlower", "MSGID_GOLDFLOWER_GAME_OVER", { lGameScore = { "+5", "-2.5", "-2.5" }, wCurRough = 1,
     CbCardData = { { lCardData = {} }, { lCardData = {} }, { lCardData = {} } } })
wait_for("PlayerPanel/Player4/Result/WinScore", 10)
expect(text "PlayerPanel/Player4/Result/WinScore", "+5")
expect(shown "PlayerPanel/Player4/Result/LoseScore", false)
