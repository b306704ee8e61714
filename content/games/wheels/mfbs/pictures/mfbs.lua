-- Every picture that the code names by number: the areas, the special gems, and the board's marks and sums.
local art = require "games.wheels.common.art"
local FIGURES = require "games.wheels.mfbs.figures"

picture("turntable@2x", kit.art.background("teal", {
  svg.circle { at = { 667, 380 }, radius = 340, fill = svg.radial { "#7affe840", "#7affe800" } } }))
picture("bg_mofabaoshi@2x_1@2x", kit.art.background("midnight", {
  svg.figure { "gem-stone", at = { 667, 330 }, size = 260, glow = "#7affe8" },
  svg.text { "Magic Gems · 魔法宝石", at = { 667, 540 }, size = 56, fill = kit.gradient "gold", outline = "#0a1230" } }))

for area = 0, 14 do picture("area_" .. area, art.area_badge(area, FIGURES.columns, 96, FIGURES.specials)) end

local function number_badge(words, colour)
  return { size = { 56, 40 }, svg.rect { inset = 2, radius = 16, fill = svg.linear { colour, "#0a2c3c" }, stroke = "#ffdf7e",
                                         strokeWidth = 2 },
           svg.text { words, at = { 28, 22 }, size = 20, fill = kit.gradient "gold", fit = 50 } }
end

for _, sum in ipairs(art.special_sums()) do
  picture("images/icon_shoushi_" .. sum, number_badge(art.special_mark(sum), sum == 0 and "#2a3a5c" or "#1b8a8a"))
  picture("images/jewelry" .. sum, { size = { 120, 120 },
    svg.circle { inset = 4, fill = svg.radial { "#7affe8", "#0a4f5e" }, stroke = kit.gradient "gold", strokeWidth = 5 },
    svg.text { art.special_mark(sum), at = { 60, 66 }, size = 42, fill = kit.gradient "gold", outline = "#042028",
               outlineWidth = 3, fit = 100 } })
end
for value = 0, 60 do
  local area = value <= 14 and value
  picture("images/lottery" .. value,
          area and art.area_badge(area, FIGURES.columns, 40, FIGURES.specials) or number_badge(tostring(value), "#3a4a8a"))
end
picture("images/lottery100", number_badge("✕", "#a8203a"))
picture("images/lottery-100", number_badge("★", "#c98a12"))
