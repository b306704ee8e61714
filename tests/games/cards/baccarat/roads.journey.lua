-- The roads at the table: a shoe of 70 rounds that alternate between the banker and the player, with some
-- pairs and ties, fills the desk road with its last whole columns (58 rounds) and, tapped, the road window,
-- whose big road reaches a fourth block; a shuffle empties the desk road and takes the road window away.
local steps = require "games.cards.baccarat.steps"

steps.sit_down { idle = true }
steps.wait_for_bets()
local codes = {}
for round = 1, 70 do
  if round % 9 == 0 then codes[#codes + 1] = 4 end
  if round % 12 == 0 then codes[#codes + 1] = 5 end
  codes[#codes + 1] = round % 2 == 1 and 1 or 2
  if round % 25 == 0 then codes[#codes + 1] = 3 end
end
push("Baccarat", "MSGID_BJL_CARD_ROAD_RES", { Which = codes })
wait_for_text("Baccarat/DeskRoad/BankerWinNumsRow/Count", "35")
expect(text "Baccarat/DeskRoad/TieNumsRow/Count", "2")
expect(count "Baccarat/DeskRoad/Points/Point", 60)
shot "baccarat/desk-road"
tap "Baccarat/DeskRoad"
wait_for "RoadWindow/Close"
expect(count "RoadWindow/BigRoad/Blocks/Block*", 4)
wait(0.5)
shot "baccarat/road-window"
tap "RoadWindow/Close"
wait_for_gone "RoadWindow/Close"
sandbox.baccarat { shuffle = true }
wait_for_text("Baccarat/DeskRoad/BankerWinNumsRow/Count", "0")
-- The dealer's longest words stop short of the rules' button.
wait_for_text_containing("Baccarat/Dealer/Bubble/Label", "Shuffling", 1)
expect_apart("Baccarat", "Dealer/Bubble", "Help/RulesButton")
expect(count "Baccarat/DeskRoad/Points/Point", 0)
tap "Baccarat/DeskRoad"
wait_for "RoadWindow/Close"
expect(text "RoadWindow/BankerWins/Count", "0")
