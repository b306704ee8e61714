-- The figures of the wheel games' tiles and room cards, each drawn within 200 by 200 units.
local art = require "games.wheels.common.art"

local emblems = {}
local gold = kit.gradient "gold"
local C = { 100, 100 }

local function polar(radius, degrees)
  return { C[1] + radius * math.sin(math.rad(degrees)), C[2] - radius * math.cos(math.rad(degrees)) }
end

-- A wheel of twelve slices in the table's row colours, with bulbs on its rim, a star on its hub, a pointer on
-- top and the streaks of its speed behind it.
function emblems.speed_wheel()
  local shapes = {}
  for i = 0, 2 do
    table.insert(shapes, svg.line { { 8, 70 + i * 26 }, { 34 - i * 6, 70 + i * 26 }, stroke = "#ffffffb0",
                                    strokeWidth = 7 - i })
  end
  table.insert(shapes, svg.circle { at = C, radius = 88, fill = gold, shadow = { color = "#00000080", blur = 3, y = 3 } })
  table.insert(shapes, svg.circle { at = C, radius = 80, fill = "#3a0a1e" })
  for i = 0, 11 do
    local colours = art.rows[i % 3 + 1]
    table.insert(shapes, svg.sector { at = C, radius = 76, inner = 18, from = i * 30, to = (i + 1) * 30,
                                      fill = svg.radial { colours[1], colours[2], at = { 0.5, 0.5 }, radius = 0.5 },
                                      stroke = "#ffe9a8", strokeWidth = 1.5 })
  end
  for i = 0, 11 do
    table.insert(shapes, svg.circle { at = polar(84, i * 30 + 15), radius = 4.2,
                                      fill = i % 2 == 0 and "#fffbe0" or "#ffd25a" })
  end
  table.insert(shapes, svg.circle { at = C, radius = 24, fill = svg.radial { "#fff3b0", "#c07a08" },
                                    stroke = "#7a3a00", strokeWidth = 2 })
  table.insert(shapes, svg.star { at = C, radius = 15, inner = 6.5, fill = "#b3163a" })
  table.insert(shapes, svg.polygon { { 86, 2 }, { 114, 2 }, { 100, 30 }, fill = svg.linear { "#ff6b6b", "#b3163a" },
                                     stroke = "#fff3b0", strokeWidth = 3 })
  return shapes
end

-- A ring of gems about a great one, the way the wheel shows them.
function emblems.magic_gems()
  local shapes = {
    svg.circle { at = C, radius = 90, fill = gold, shadow = { color = "#00000080", blur = 3, y = 3 } },
    svg.circle { at = C, radius = 82, fill = svg.radial { "#2fd6c4", "#0a3a44" } },
    svg.rays { at = C, radius = 82, inner = 28, count = 16, fill = "#ffffff1c" },
    svg.circle { at = C, radius = 56, fill = "none", stroke = "#ffe9a8", strokeWidth = 2, dash = "4 5" } }
  local ring = { "#ff4f7a", "#5fd0ff", "#8cff6a", "#ffd25a", "#c07bff", "#ff9a3d", "#5fd0ff", "#ff4f7a" }
  for i, colour in ipairs(ring) do
    local at = polar(68, (i - 1) * 45)
    table.insert(shapes, svg.polygon { { at[1], at[2] - 11 }, { at[1] + 10, at[2] }, { at[1], at[2] + 11 },
                                       { at[1] - 10, at[2] }, fill = svg.linear { svg.lighten(colour, 0.45), colour },
                                       stroke = "#ffffffc0", strokeWidth = 1.5 })
  end
  table.insert(shapes, svg.figure { "gem-stone", at = C, size = 92 })
  return shapes
end

-- A card standing on the fan's pivot below it, turned by so many degrees.
local function card(rotate, suit, colour)
  return svg.group { attrs = { transform = ("rotate(%g 100 200)"):format(rotate) },
    svg.rect { at = { 100, 92 }, size = { 74, 104 }, radius = 10, fill = "#fffaf0", stroke = "#c9a24a", strokeWidth = 3,
               shadow = { color = "#00000066", blur = 2, y = 2 } },
    svg.text { suit, at = { 100, 72 }, size = 44, fill = colour, weight = "normal" } }
end

-- Four suits fanned out under five stars.
function emblems.five_stars()
  local shapes = {
    card(-30, "♣", "#1a1a2a"),
    card(-10, "♥", "#d0203a"),
    card(10, "♠", "#1a1a2a"),
    card(30, "♦", "#d0203a") }
  for i = 0, 4 do
    local at = polar(86, -48 + i * 24)
    local big = i == 2
    table.insert(shapes, svg.star { at = { at[1], at[2] + 22 }, radius = big and 19 or 13, inner = big and 8 or 5.5,
                                    fill = gold, stroke = "#7a3a00", strokeWidth = 1.5,
                                    glow = { color = "#ffe066", blur = 3 } })
  end
  table.insert(shapes, svg.star { at = { 100, 150 }, radius = 34, inner = 14, fill = gold, stroke = "#7a3a00",
                                  strokeWidth = 2.5, shadow = { color = "#00000080", blur = 3, y = 3 } })
  return shapes
end

-- A square ring of lamps round a bunch of cherries, one lamp lit as the light runs.
function emblems.fruit_ring()
  local shapes = {
    svg.rect { at = C, size = { 176, 176 }, radius = 34, fill = gold, shadow = { color = "#00000080", blur = 3, y = 3 } },
    svg.rect { at = C, size = { 160, 160 }, radius = 28, fill = svg.radial { "#7a2ab0", "#240a40" } } }
  for i = 0, 15 do
    local side, k = i // 4, i % 4
    local t = 40 + k * 40
    local at = ({ { t, 34 }, { 166, t }, { 200 - t, 166 }, { 34, 200 - t } })[side + 1]
    local lit = i == 1
    table.insert(shapes, svg.circle { at = at, radius = lit and 10 or 7,
                                      fill = lit and svg.radial { "#ffffff", "#ffe066" } or art.rows[i % 3 + 1][1],
                                      glow = lit and { color = "#ffe066", blur = 5 } or nil })
  end
  table.insert(shapes, svg.figure { "cherries", at = C, size = 96 })
  return shapes
end

-- An oval ring of masked slots, one lit, about the monkey king; the door at its top.
function emblems.legends()
  local shapes = {
    svg.ellipse { at = C, size = { 190, 150 }, fill = gold, shadow = { color = "#00000080", blur = 3, y = 3 } },
    svg.ellipse { at = C, size = { 176, 136 }, fill = svg.radial { "#3a2a7a", "#140a30" } } }
  for i = 0, 13 do
    local a = math.rad(i * 360 / 14)
    local at = { C[1] + 74 * math.sin(a), C[2] - 55 * math.cos(a) }
    local lit = i == 3
    table.insert(shapes, svg.rect { at = at, size = { 18, 18 }, radius = 4,
                                    fill = lit and svg.radial { "#ffffff", "#ffe066" } or art.rows[i % 3 + 1][2],
                                    glow = lit and { color = "#ffe066", blur = 5 } or nil })
  end
  table.insert(shapes, svg.rect { at = { 100, 38 }, size = { 44, 22 }, radius = 4, fill = svg.linear { "#e0303a", "#8a0a1a" },
                                  stroke = "#ffe9a8", strokeWidth = 2 })
  table.insert(shapes, svg.figure { "monkey-face", at = { 100, 104 }, size = 78 })
  return shapes
end

-- A round stage of grass in a gold rim, the eagle and the lion standing on it and the shark before them.
function emblems.birds_and_beasts()
  return {
    svg.ellipse { at = { 100, 128 }, size = { 188, 96 }, fill = gold, shadow = { color = "#00000080", blur = 3, y = 3 } },
    svg.ellipse { at = { 100, 124 }, size = { 170, 80 }, fill = svg.radial { "#9be874", "#3f9a3a" } },
    svg.figure { "eagle", at = { 62, 86 }, size = 84 },
    svg.figure { "lion", at = { 140, 86 }, size = 80 },
    svg.figure { "shark", at = { 100, 132 }, size = 86, shadow = true },
    svg.figure { "crown", at = { 100, 40 }, size = 40 } }
end

return emblems
