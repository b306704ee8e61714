-- The pictures that the code names: the areas' badges, and the board's marks of the specials.
local art = require "games.wheels.common.art"

local FIGURES = { "red-apple", "lemon", "grapes", "star" }

for area = 0, 14 do picture("area_" .. area, art.area_badge(area, FIGURES, 96)) end
for _, sum in ipairs(art.special_sums()) do
  if sum ~= 0 then
    picture("special_" .. sum, { size = { 64, 40 },
      svg.rect { inset = 2, radius = 18, fill = svg.linear { "#7a4fe0", "#2a165c" }, stroke = "#ffdf7e", strokeWidth = 2 },
      svg.text { art.special_mark(sum), sign = true, at = { 32, 22 }, size = 18, fill = kit.gradient "gold", fit = 56 } })
  end
end
picture("table_bg", kit.art.background("ocean"))
