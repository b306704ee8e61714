-- The roads' parts of the baccarat window: the desk road on the table, which a tap opens into the road
-- window, and the node the road window goes under. `local roads = require "games.cards.baccarat.road_parts"`.
local roads = {}

function roads.DeskRoad()
  return node { name = "DeskRoad", bind = "cardRoad", at = { 0, -200 },
    kit.Box { style = "pill", size = { 380, 40 }, fill = "#04160ecc", stroke = "#f5c95a66" },
    kit.HitArea { name = "Tap", size = { 380, 40 } } }
end

function roads.WindowParent()
  return node { name = "RoadWindow", bind = "roadwindowParent" }
end

return roads
