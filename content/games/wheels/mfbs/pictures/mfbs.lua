-- Every picture that the code names by number: the areas, the special gems, and the board's marks and sums.
local art = require "games.wheels.common.art"
local FIGURES = require "games.wheels.mfbs.figures"

-- The gem cave's ground: a magic circle behind the table; crystals rise from its corners, and gems float along
-- both sides.
local function crystal(x, height, width, lean, colour)
  return svg.polygon { { x - width / 2, 660 }, { x - width / 2 + lean, 660 - height * 0.82 }, { x + lean, 660 - height },
                       { x + width / 2 + lean, 660 - height * 0.82 }, { x + width / 2, 660 },
                       fill = svg.linear { svg.lighten(colour, 0.35), colour, svg.darken(colour, 0.4) }, opacity = 0.7,
                       stroke = "#c8fff6", strokeWidth = 2 }
end
local function cave_ground()
  local shapes = { svg.circle { at = { 667, 380 }, radius = 340, fill = svg.radial { "#7affe840", "#7affe800" } } }
  for _, ring in ipairs { { 470, 3 }, { 440, 1.5 }, { 330, 1.5 } } do
    table.insert(shapes, svg.circle { at = { 667, 390 }, radius = ring[1], fill = "none", stroke = "#9ffff0", strokeWidth = ring[2], opacity = 0.3 })
  end
  table.insert(shapes, svg.star { at = { 667, 390 }, points = 8, radius = 440, inner = 330, fill = "none", stroke = "#9ffff0",
                                  strokeWidth = 1.5, opacity = 0.22 })
  return shapes
end
picture("turntable@2x", kit.art.background("teal", cave_ground()))

-- The crystals rising from the cave's two corners, and the gems floating above them.
local function corners()
  local sides = { {}, {} }
  local function side(x) return sides[x < 667 and 1 or 2] end
  for _, c in ipairs { { 30, 210, 52, -8, "#5fd6c8" }, { 78, 150, 40, 6, "#9a6cff" }, { 124, 96, 30, 4, "#3fb0ff" },
                       { 1304, 200, 50, 8, "#9a6cff" }, { 1258, 140, 40, -6, "#5fd6c8" }, { 1212, 92, 30, -4, "#3fb0ff" } } do
    table.insert(side(c[1]), crystal(table.unpack(c)))
  end
  for _, gem in ipairs { { "gem-stone", 76, 170 }, { "crystal-ball", 70, 272 }, { "sparkles", 84, 366 },
                         { "crystal-ball", 1258, 170 }, { "sparkles", 1252, 272 }, { "gem-stone", 1262, 366 } } do
    table.insert(side(gem[2]), svg.figure { gem[1], at = { gem[2], gem[3] }, size = 58, rotate = gem[2] < 667 and -10 or 10,
                                            opacity = 0.6 })
  end
  return sides
end
art.side_pictures("ground", table.unpack(corners()))
picture("bg_mofabaoshi@2x_1@2x", kit.art.background("midnight", {
  svg.figure { "gem-stone", at = { 667, 330 }, size = 260, glow = "#7affe8" },
  svg.text { text("Magic Gems", "魔法宝石"), at = { 667, 540 }, size = 56, fill = kit.gradient "gold", outline = "#0a1230" } }))

for area = 0, 14 do picture("area_" .. area, art.area_badge(area, FIGURES.columns, 96, FIGURES.specials)) end

local function number_badge(words, colour)
  return { size = { 56, 40 }, svg.rect { inset = 2, radius = 16, fill = svg.linear { colour, "#0a2c3c" }, stroke = "#ffdf7e",
                                         strokeWidth = 2 },
           svg.text { words, at = { 28, 22 }, size = 20, fill = kit.gradient "gold", fit = 50 } }
end

-- The special gems of a sum side by side: fire, water and thunder, a cross for the house taking all and a star for
-- it paying all.
local function gems(sum, size, height)
  local parts = art.special_parts(sum) or {}
  local shapes = {}
  local step = #parts > 0 and math.min(height * 0.9, size / #parts) or 0
  for i, value in ipairs(parts) do
    local x = size / 2 + (i - (#parts + 1) / 2) * step
    if FIGURES.specials[value] then
      table.insert(shapes, svg.figure { FIGURES.specials[value], at = { x, height / 2 }, size = step * 0.9 })
    else
      table.insert(shapes, svg.text { value > 0 and "✕" or "★", at = { x, height / 2 + step * 0.05 }, size = step * 0.8,
                                      fill = kit.gradient "gold", outline = "#042028", outlineWidth = 2 })
    end
  end
  if #parts == 0 then table.insert(shapes, svg.text { "·", at = { size / 2, height / 2 }, size = height * 0.6, fill = "#ffdf7e" }) end
  return shapes
end

for _, sum in ipairs(art.special_sums()) do
  picture("images/icon_shoushi_" .. sum, { size = { 56, 40 },
    svg.rect { inset = 2, radius = 16, fill = svg.linear { sum == 0 and "#2a3a5c" or "#1b8a8a", "#0a2c3c" }, stroke = "#ffdf7e",
               strokeWidth = 2 },
    svg.group { move = { 4, 2 }, table.unpack(gems(sum, 48, 36)) } })
  picture("images/jewelry" .. sum, { size = { 120, 120 },
    svg.circle { inset = 4, fill = svg.radial { "#7affe8", "#0a4f5e" }, stroke = kit.gradient "gold", strokeWidth = 5 },
    svg.group { move = { 14, 30 }, table.unpack(gems(sum, 92, 60)) } })
end
for value = 0, 60 do
  local area = value <= 14 and value
  picture("images/lottery" .. value,
          area and art.area_badge(area, FIGURES.columns, 40, FIGURES.specials) or number_badge(tostring(value), "#3a4a8a"))
end
picture("images/lottery100", number_badge("✕", "#a8203a"))
picture("images/lottery-100", number_badge("★", "#c98a12"))
