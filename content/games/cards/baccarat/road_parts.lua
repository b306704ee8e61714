-- The roads' parts of the baccarat window: the desk road on the table (ten columns of six rounds under three
-- counters), which a tap opens into the road window, and the node the road window goes under.
-- `local roads = require "games.cards.baccarat.road_parts"`.
local roads = {}
local CELL = 18

local function counter(name, color, x)
  return node { name = name .. "Row", at = { x, 58 },
    kit.Image { { size = 14, svg.circle { inset = 1, fill = color, stroke = "#ffffffb0", strokeWidth = 1 } }, name = "Dot",
                size = 14, at = { -24, 0 } },
    kit.Text { "0", name = "Count", bind = name, style = "amount", fontSize = 17, width = 50, align = "left", at = { -12, 0 } } }
end

function roads.DeskRoad(at)
  return node { name = "DeskRoad", script = "CardRoad", bind = "cardRoad", at = at or { -370, 190 },
    kit.Image { name = "Frame", bind = "bg", size = { 196, 146 } },
    counter("BankerWinNums", "#d0172f", -58), counter("PlayerWinNums", "#1d5fd6", 4), counter("TieNums", "#178a42", 66),
    node { name = "Points", bind = "pointParent", at = { -90 + CELL / 2, 43 - CELL / 2 },
      Grid { cellSize = { CELL, CELL }, arrangement = "Vertical", maxPerLine = 6, pivot = "TopLeft" } } }
end

function roads.WindowParent()
  return node { name = "RoadWindow", bind = "roadwindowParent" }
end

return roads
