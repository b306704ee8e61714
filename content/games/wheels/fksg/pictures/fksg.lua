-- Every picture that the code names: the areas in their row colours, the history strip's marks and shapes,
-- the special pictures, and the ring's slots and lamps.
local art = require "games.wheels.common.art"
local FIGURES = require "games.wheels.fksg.figures"

local gold = kit.gradient "gold"

-- The fruit stall's ground: a striped awning with a scalloped edge over the table and the stall's wooden counter
-- under it.
local function stall_ground()
  local shapes = { svg.circle { at = { 667, 375 }, radius = 420, fill = svg.radial { "#ffd25a30", "#ffd25a00" } } }
  local STRIPE = 74
  for i = 0, math.ceil(1334 / STRIPE) do
    local x = i * STRIPE + STRIPE / 2
    local colour = i % 2 == 0 and "#e8304a" or "#fff1d6"
    table.insert(shapes, svg.rect { at = { x, 70 }, size = { STRIPE, 140 }, fill = colour, opacity = 0.34 })
    table.insert(shapes, svg.circle { at = { x, 140 }, radius = STRIPE / 2, fill = colour, opacity = 0.34 })
  end
  table.insert(shapes, svg.rect { at = { 667, 620 }, size = { 1334, 76 }, opacity = 0.45,
                                  fill = svg.linear { "#9a5a2a", "#5a2a10" } })
  for i = 0, 8 do
    table.insert(shapes, svg.line { { i * 160 + 40, 584 }, { i * 160 + 40, 658 }, stroke = "#2a1205", strokeWidth = 2, opacity = 0.35 })
  end
  return shapes
end
picture("bg_fengkuangshuiguo@2x", kit.art.background("rose", stall_ground()))

-- The fruit heaped along the stall's two sides.
local function heaps()
  local FRUIT = { "watermelon", "pineapple", "strawberry", "grapes", "lemon", "peach", "cherries", "banana", "tangerine" }
  local sides = { {}, {} }
  for n = 0, 9 do
    local left = n % 2 == 0
    local y = 250 + math.floor(n / 2) * 78
    local x = left and 70 + (n * 23) % 30 or 1264 - (n * 23) % 30
    table.insert(sides[left and 1 or 2], svg.figure { FRUIT[n % #FRUIT + 1], at = { x, y }, size = 72 + (n * 11) % 20,
                                                      rotate = (n * 47) % 50 - 25, opacity = 0.6 })
  end
  return sides
end
art.side_pictures("ground", table.unpack(heaps()))

-- An area's badge; BAR is lettered, the rest are figures.
local function badge_shapes(area, size, at)
  local specials = FIGURES.specials
  local shapes = art.badge_shapes(area, FIGURES.columns, size, { [4] = specials[4], [9] = "slot-machine", [14] = specials[14] }, at)
  if specials[area] == "BAR" then
    table.remove(shapes)
    table.insert(shapes, svg.rect { at = at, size = { size * 0.68, size * 0.3 },
                                    radius = size * 0.06, fill = "#1a0a00", stroke = gold, strokeWidth = math.max(1, size / 40) })
    table.insert(shapes, svg.text { "BAR", sign = true, at = { at[1], at[2] + size * 0.015 }, size = size * 0.22, fill = gold, fit = size * 0.6 })
  end
  return shapes
end
local function badge(area, size)
  return { size = { size, size }, table.unpack(badge_shapes(area, size, { size / 2, size / 2 })) }
end

for area = 0, 14 do
  picture("area_" .. area, badge(area, 96))
  picture("images/lottery" .. area, badge(area, 64))
end

-- The house's two results: a cross when it takes all, a crown of coins when it pays all.
local function whole(mark, colour, size)
  return { size = { size, size },
    svg.circle { inset = 3, fill = svg.radial { colour, "#2a0a3a" }, stroke = gold, strokeWidth = math.max(2, size / 24) },
    svg.text { mark, at = { size / 2, size * 0.56 }, size = size * 0.52, fill = gold, outline = "#2a0a00", outlineWidth = 2 } }
end
picture("images/lottery100", whole("✕", "#ff4a5a", 64))
picture("images/lottery-100", whole("★", "#ffc83d", 64))

-- The ground of a single under its icon: a rounded square in the area's row colour.
local function ground(colours)
  return { size = { 64, 64 },
    svg.rect { inset = 2, radius = 14, fill = svg.linear { colours[1] .. "cc", colours[2] .. "cc" }, stroke = "#ffdf7e", strokeWidth = 2 } }
end
for area = 0, 14 do picture("images/resultRow" .. area, ground(art.rows[art.row_of(area)])) end
picture("images/resultRow100", ground({ "#ff4a5a", "#6a0a1a" }))
picture("images/resultRow-100", ground({ "#ffc83d", "#7a4a00" }))

-- A column's three areas stacked, and a row's four in a square, on the history strip.
local function mini(areas, columns)
  local shapes = { svg.rect { inset = 1, radius = 12, fill = "#140a30e6", stroke = "#ffdf7e", strokeWidth = 2 } }
  local rows = math.ceil(#areas / columns)
  local cell = 60 / math.max(columns, rows)
  for i, area in ipairs(areas) do
    local c, r = (i - 1) % columns, (i - 1) // columns
    local at = { 32 + (c - (columns - 1) / 2) * cell, 32 + (r - (rows - 1) / 2) * cell }
    for _, shape in ipairs(badge_shapes(area, cell, at)) do table.insert(shapes, shape) end
  end
  return { size = { 64, 64 }, table.unpack(shapes) }
end
for first = 0, 9 do
  local column = {}
  for area = first, 14, 5 do table.insert(column, area) end
  picture("images/resultline" .. first, mini(column, 1))
end
for row = 0, 2 do picture("images/resultRowBg" .. row, mini({ row * 5, row * 5 + 1, row * 5 + 2, row * 5 + 3 }, 2)) end

-- The mark of a set of specials: its figures side by side, the house's cross or star, or a dot for none. The
-- same pictures are the draw's special picture, at a larger size.
local SPECIAL = { [4] = 4, [9] = 9, [14] = 14 }
for _, sum in ipairs(art.special_sums()) do
  local parts = art.special_parts(sum) or {}
  local shapes = { svg.circle { inset = 4, fill = svg.radial { "#5a2ab0", "#1a0a40" }, stroke = gold, strokeWidth = 6 } }
  local areas, house = {}, nil
  for _, part in ipairs(parts) do
    if SPECIAL[part] then table.insert(areas, part) else house = part end
  end
  if #areas == 0 and not house then
    table.insert(shapes, svg.circle { at = { 80, 80 }, radius = 14, fill = "#ffdf7e88" })
  end
  if house then
    table.insert(shapes, svg.text { house == 100 and "✕" or "★", at = { 80, #areas > 0 and 60 or 90 },
                                    size = #areas > 0 and 56 or 92, fill = gold, outline = "#2a0a00", outlineWidth = 3 })
  end
  local size = #areas <= 1 and 104 or #areas == 2 and 70 or 52
  for i, area in ipairs(areas) do
    local x = 80 + (i - (#areas + 1) / 2) * size * 0.92
    local y = house and 112 or 80
    for _, shape in ipairs(badge_shapes(area, house and size * 0.7 or size, { x, y })) do table.insert(shapes, shape) end
  end
  picture("images/Icon" .. sum, { size = { 160, 160 }, table.unpack(shapes) })
end

-- The ground of the strip's upper mark: a blue disc in a gold rim, that the mark sits on.
picture("images/Upblue", { size = { 64, 64 },
  svg.circle { inset = 2, fill = svg.radial { "#5ab4ff", "#0c2c86" }, stroke = gold, strokeWidth = 3 } })

-- The ring: a slot's frame glows in the row colour of the area it carries; a lamp is a ring of light round a
-- slot, brightest at the head.
for i, colours in ipairs(art.rows) do
  picture("slot_" .. art.row_names[i], { size = { 96, 96 },
    svg.rect { inset = 4, radius = 20, fill = svg.radial { colours[1] .. "66", "#1a0a3aee" }, stroke = colours[1], strokeWidth = 3,
               glow = { color = colours[1], blur = 4 } } })
end
picture("lamp", { size = { 112, 112 },
  svg.rect { inset = 6, radius = 24, fill = "none", stroke = "#fff6c0", strokeWidth = 7, glow = { color = "#ffd25a", blur = 7 } },
  svg.rect { inset = 12, radius = 18, fill = "#fff3b022", stroke = "#ffd25a", strokeWidth = 2 } })
-- Over every slot when the house takes or pays all; the code tints it.
picture("bank_overlay", { size = { 96, 96 },
  svg.rect { inset = 5, radius = 20, fill = "#ffffff5c", stroke = "#ffffff", strokeWidth = 5, glow = { color = "#ffffff", blur = 4 } } })
picture("line_light", { size = { 300, 40 },
  svg.rect { inset = 4, radius = 16, fill = svg.linear { "#ffffff00", "#ffffffcc", "#ffffff00", angle = 0 } } })
picture("pulse_light", { size = { 40, 40 }, svg.circle { inset = 4, fill = svg.radial { "#ffffff", "#ffe06600" } } })
picture("marker", { size = { 110, 60 },
  svg.rect { inset = 3, radius = 26, fill = svg.linear { "#ff9a3d", "#b3163a" }, stroke = "#ffdf7e", strokeWidth = 3,
             shadow = { color = "#00000080", blur = 3, y = 2 } } })
picture("anim/ribbon", { size = { 14, 32 }, svg.rect { inset = 1, radius = 3, fill = "#ffffff" } })
picture("anim/spark", { size = { 32, 32 }, svg.star { radius = 15, inner = 3, points = 4, fill = "#ffffff" } })
picture("anim/rays", { size = { 420, 420 },
  svg.rays { radius = 206, inner = 40, count = 16, fill = svg.radial { "#fff3b0cc", "#ffb30000" } } })
