-- The lobby's fruit, which the main page's small machine shows, and its cabinet.
local art = require "games.slots.common.art"
bundle "initialres"

local FIGURES = { "gem-stone", "bell", "watermelon", "grapes", "strawberry", "tangerine", "lemon", "cherries", "peach",
                  "glowing-star", "sparkles", "money-bag" }
local COLOURS = { "#1c6fd8", "#e0a800", "#2a9a3a", "#7a2ad0", "#e0284a", "#f07a00", "#d8c400", "#c0102c", "#f08a7a",
                  "#3a1a8a", "#c08a00", "#b0102c" }
for n = 1, 12 do picture("fruit/ft" .. n, art.symbol(FIGURES[n], COLOURS[n])) end

picture("slot_banner_cabinet", { size = { 300, 300 },
  svg.rect { inset = 4, radius = 30, fill = kit.gradient "gold", shadow = { color = "#000000aa", blur = 8, y = 6 } },
  svg.rect { inset = 14, radius = 22, fill = svg.linear { "#c0204a", "#4a0618" } },
  svg.rect { at = { 150, 150 }, size = { 250, 250 }, radius = 10, fill = "#fff8ec", stroke = kit.gradient "gold", strokeWidth = 4 } })
