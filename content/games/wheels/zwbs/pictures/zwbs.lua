-- Every picture that Zwbs's code names: the legends' areas, the ring's masks and wide slots, the centre icons
-- and the battle, the history strip's marks, the result frames and the patterns' banners.
local art = require "games.wheels.common.art"
local FIGURES = require "games.wheels.zwbs.figures"

local gold = kit.gradient "gold"

picture("bg_zwbs", kit.art.background("midnight", {
  svg.circle { at = { 667, 360 }, radius = 460, fill = svg.radial { "#7a4fe030", "#7a4fe000" } },
  svg.circle { at = { 220, 120 }, radius = 180, fill = svg.radial { "#ffd25a22", "#ffd25a00" } },
  svg.circle { at = { 1120, 640 }, radius = 220, fill = svg.radial { "#5fd0ff20", "#5fd0ff00" } } }))

for area = 0, 14 do
  picture("area_" .. area, art.area_badge(area, FIGURES.columns, 96, FIGURES.specials))
  picture("images/history" .. area, art.area_badge(area, FIGURES.columns, 64, FIGURES.specials))
end
local function whole(mark, colour)
  return { size = { 64, 64 }, svg.circle { inset = 3, fill = svg.radial { colour, "#2a0a3a" }, stroke = gold, strokeWidth = 3 },
           svg.text { mark, at = { 32, 36 }, size = 34, fill = gold, outline = "#2a0a00", outlineWidth = 2 } }
end
picture("images/history100", whole("✕", "#ff4a5a"))
picture("images/history-100", whole("★", "#ffc83d"))

-- The masks: dark over a plain slot, and over the two wide slots shaped like them.
picture("images/black_01", { size = { 125, 125 },
  svg.rect { inset = 4, radius = 22, fill = "#0a0620d0", stroke = "#00000080", strokeWidth = 2 } })
picture("images/Hole_01", { size = { 320, 140 },
  svg.rect { inset = 4, radius = 60, fill = "#0a0620d0", stroke = "#00000080", strokeWidth = 2 } })
picture("images/Door_02", { size = { 320, 140 },
  svg.rect { inset = 4, radius = 18, fill = "#0a0620d0", stroke = "#00000080", strokeWidth = 2 } })

-- The wide slots: the cave behind the waterfall, and the gate of heaven in the clouds.
picture("slot_hole", { size = { 320, 140 },
  svg.rect { inset = 4, radius = 60, fill = svg.linear { "#5a6a7a", "#2a3440" }, stroke = gold, strokeWidth = 4 },
  svg.path { "M70 130 Q70 30 160 26 Q250 30 250 130 Z", fill = "#0a0a14" },
  svg.rect { at = { 160, 76 }, size = { 60, 104 }, fill = svg.linear { "#bfe8ffc0", "#5fb0ff40" } },
  svg.text { text("Water Curtain Cave", "水帘洞"), at = { 160, 112 }, size = 24, fill = gold, outline = "#1a0a00",
             outlineWidth = 3, fit = 220 } })
-- The gate of heaven: a red gate under a jade roof with upturned eaves, its doors open on the light of heaven,
-- standing on clouds in a sky that dawns behind it.
local function cloud(x, y, width)
  return svg.group {
    svg.ellipse { at = { x, y }, size = { width, width * 0.34 }, fill = "#f4f0ffec" },
    svg.ellipse { at = { x - width * 0.2, y - width * 0.12 }, size = { width * 0.5, width * 0.34 }, fill = "#ffffffec" },
    svg.ellipse { at = { x + width * 0.18, y - width * 0.1 }, size = { width * 0.44, width * 0.3 }, fill = "#fbf8ffec" } }
end
local red = svg.linear { "#e8333d", "#8a0a1a", angle = 90 }
picture("slot_door", { size = { 320, 140 },
  svg.rect { inset = 4, radius = 18, fill = svg.linear { "#2c1a78", "#8a4ab0", "#ffb070" }, stroke = gold, strokeWidth = 4 },
  svg.rays { at = { 160, 84 }, radius = 150, inner = 30, count = 18, fill = "#fff3b026" },
  svg.circle { at = { 160, 84 }, radius = 70, fill = svg.radial { "#fff6c8d0", "#ffd27a00" } },
  cloud(46, 100, 70), cloud(276, 98, 66),
  -- The doorway's light, and the two doors swung open.
  svg.rect { at = { 160, 86 }, size = { 80, 52 }, fill = svg.radial { "#fffdf0", "#ffd27a" } },
  svg.rect { at = { 127, 86 }, size = { 14, 52 }, fill = red, stroke = "#5a0a10", strokeWidth = 1 },
  svg.rect { at = { 193, 86 }, size = { 14, 52 }, fill = red, stroke = "#5a0a10", strokeWidth = 1 },
  svg.circle { at = { 131, 86 }, radius = 2, fill = gold }, svg.circle { at = { 189, 86 }, radius = 2, fill = gold },
  -- Pillars with gold feet and heads, and the beam across them.
  svg.rect { at = { 113, 84 }, size = { 14, 58 }, fill = red }, svg.rect { at = { 207, 84 }, size = { 14, 58 }, fill = red },
  svg.rect { at = { 113, 111 }, size = { 20, 6 }, radius = 2, fill = gold },
  svg.rect { at = { 207, 111 }, size = { 20, 6 }, radius = 2, fill = gold },
  svg.rect { at = { 160, 56 }, size = { 124, 10 }, fill = red, stroke = gold, strokeWidth = 1.5 },
  svg.rect { at = { 160, 56 }, size = { 30, 12 }, radius = 2, fill = "#8a0a1a", stroke = gold, strokeWidth = 1.5 },
  svg.star { at = { 160, 56 }, radius = 5, inner = 2.2, points = 5, fill = gold },
  -- The roof: jade tiles in gold edges, its eaves turned up, a ridge with its two ends curled.
  svg.path { "M74 52 Q92 50 104 42 L216 42 Q228 50 246 52 Q232 38 220 30 L100 30 Q88 38 74 52 Z",
             fill = svg.linear { "#3ac0a0", "#0f5a4a" }, stroke = gold, strokeWidth = 2 },
  svg.rect { at = { 160, 28 }, size = { 112, 6 }, radius = 3, fill = gold },
  svg.path { "M104 28 Q98 20 92 22", fill = "none", stroke = gold, strokeWidth = 3 },
  svg.path { "M216 28 Q222 20 228 22", fill = "none", stroke = gold, strokeWidth = 3 },
  svg.circle { at = { 160, 22 }, radius = 5, fill = svg.radial { "#fff3b0", "#e0a020" } },
  -- The steps and the clouds the gate stands on.
  svg.polygon { { 100, 122 }, { 220, 122 }, { 208, 114 }, { 112, 114 }, fill = "#e8dcc8" },
  cloud(92, 126, 96), cloud(228, 126, 96), cloud(160, 132, 120),
  svg.text { text("Gate of Heaven", "南天门"), at = { 160, 124 }, size = 22, fill = gold, outline = "#2a0a00",
             outlineWidth = 3, fit = 220 } })
picture("slot_frame", { size = { 125, 125 },
  svg.rect { inset = 4, radius = 22, fill = svg.radial { "#3a2a7a", "#140a30" }, stroke = "#ffdf7e", strokeWidth = 3 } })
picture("slot_glow", { size = { 150, 150 },
  svg.rect { inset = 10, radius = 26, fill = "none", stroke = "#fff3b0", strokeWidth = 8, glow = { color = "#ffd25a", blur = 8 } } })
-- The track's band, in gold rims, with the field inside left clear for the areas. Its size is the track's (the
-- template's racetrack) with room round it; the band runs from 90 units outside the slots' line to its inner rim,
-- 77 units inside it, a little clear of the slots' frames.
local BAND = { 1856, 793 }
local function track(inset, spec)
  local size = { BAND[1] - 2 * inset, BAND[2] - 2 * inset }
  spec.at, spec.size, spec.radius = { BAND[1] / 2, BAND[2] / 2 }, size, size[2] / 2
  return svg.rect(spec)
end
picture("ring_band", { size = BAND,
  track(88.5, { fill = "none", stroke = svg.linear { "#4a2a8a", "#1a0a40" }, strokeWidth = 167 }),
  track(6, { fill = "none", stroke = gold, strokeWidth = 6 }),
  track(172, { fill = "none", stroke = gold, strokeWidth = 5 }) })

-- The centre icons that flicker while the head runs, and the battle.
picture("iamges/Icon0", "noto:monkey-face@180")
picture("iamges/Icon1", "noto:crossed-swords@180")
picture("iamges/Icon2", "noto:cloud-with-lightning@180")
-- The battle's swords fill their picture: the figure's drawing holds a second pair beyond its own box, which
-- room around it would show, cut at the picture's edge.
picture("iamges/Battle_001", { size = { 220, 220 },
  svg.circle { radius = 104, fill = svg.radial { "#ff9a3d99", "#ff3a1a00" } },
  svg.figure { "crossed-swords", at = { 110, 110 }, size = 204, glow = "#ffd25a" } })

-- The strip: the specials above, by their sum; below, the pattern's own mark.
for _, sum in ipairs { 0, 4, 9, 13, 14, 18, 23, 27 } do
  local parts = art.special_parts(sum) or {}
  local shapes = { svg.circle { inset = 3, fill = svg.radial { "#3a2a7a", "#140a30" }, stroke = gold, strokeWidth = 3 } }
  if #parts == 0 then table.insert(shapes, svg.circle { at = { 32, 32 }, radius = 6, fill = "#ffdf7e88" }) end
  for i, part in ipairs(parts) do
    local x = 32 + (i - (#parts + 1) / 2) * (#parts > 2 and 16 or 22)
    table.insert(shapes, svg.figure { FIGURES.specials[part], at = { x, 32 }, size = #parts > 2 and 22 or 30 })
  end
  picture("images/history_a" .. sum, { size = { 64, 64 }, table.unpack(shapes) })
end

-- The seventeen patterns: a figure and the pattern's words.
local PATTERNS = {
  [0] = { "sparkles", text("Ordinary win", "普通中奖") }, { "yellow-circle", text("All yellow", "黄色全中") },
  { "green-circle", text("All green", "绿色全中") }, { "red-circle", text("All red", "红色全中") },
  { "monkey-face", text("Monkey King", "孙悟空全中") }, { "fire", text("Red Boy", "红孩儿全中") },
  { "prayer-beads", text("Sand Monk", "沙悟净全中") }, { "ox", text("Bull Demon", "牛魔王全中") },
  { "cherry-blossom", text("Flower rain", "仙女散花") }, { "scroll", text("Deified", "封神") },
  { "water-wave", text("Four seas", "纵横四海") }, { "globe-showing-asia-australia", text("Seas as one", "四海归一") },
  { "crown", text("Four kings", "四大天王") }, { "magic-wand", text("72 changes", "七十二变") },
  { "link", text("Two in a row", "二连") }, { "link", text("Three in a row", "三连") }, { "link", text("Four in a row", "四连") } }
for type = 0, 16 do
  local pattern = PATTERNS[type]
  picture("images/history_0" .. type, { size = { 64, 64 },
    svg.circle { inset = 3, fill = svg.radial { "#7a4fe0", "#2a165c" }, stroke = gold, strokeWidth = 3 },
    svg.figure { pattern[1], at = { 32, 32 }, size = 40 } })
  picture("images/reward0" .. type, { size = { 420, 110 },
    svg.rect { inset = 4, radius = 40, fill = svg.linear { "#ff9a3d", "#b3163a" }, stroke = gold, strokeWidth = 5,
               shadow = { color = "#00000080", blur = 4, y = 3 } },
    svg.figure { pattern[1], at = { 62, 55 }, size = 70 },
    svg.text { pattern[2], at = { 240, 58 }, size = 40, fill = gold, outline = "#3a0a00", outlineWidth = 3, fit = 300 } })
end

-- The result badge's frame in the row's colour, with room for the multiples round it.
for row = 1, 3 do
  local colours = art.rows[row]
  picture("images/Result_0" .. row, { size = { 220, 220 },
    svg.rays { at = { 110, 110 }, radius = 108, inner = 70, count = 12, fill = colours[1] .. "88" },
    svg.circle { at = { 110, 110 }, radius = 74, fill = svg.radial { colours[1], colours[2] }, stroke = gold, strokeWidth = 6 } })
end
picture("images/Result_0", { size = { 220, 220 },
  svg.rays { at = { 110, 110 }, radius = 108, inner = 70, count = 12, fill = "#ffd25a88" },
  svg.circle { at = { 110, 110 }, radius = 74, fill = svg.radial { "#7a4fe0", "#2a165c" }, stroke = gold, strokeWidth = 6 } })
