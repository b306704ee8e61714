-- The game connection and the background: a cut connection that comes back while the table knows its
-- players takes the player to the lobby without a quit; so does a return from the background. A
-- reconnection before the join was answered joins again and stays.
local steps = require "games.cards.gold_flower.steps"

steps.sit_down { house = 1, wait = 30 }
cut "GoldFlower"
wait_for_scene("Lobby_Scene", 30)
expect(#sent(steps.EXIT), 0)

enter_game "GoldFlower"
wait_for("PlayerPanel/Player4/Plate/NickName", 20)
background(3)
wait_for_scene("Lobby_Scene", 15)
expect(#sent(steps.EXIT), 0)

drop_next(steps.JOIN, -1)
local joins = #sent(steps.JOIN)
enter_game "GoldFlower"
wait_until(function() return #sent(steps.JOIN) > joins end, "a join", 20)
answer_normally()
cut "GoldFlower"
wait_for("PlayerPanel/Player4/Plate/NickName", 30)
expect(scene(), "Game_GoldFlower")
