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
  svg.text { "Water Curtain Cave", at = { 160, 104 }, size = 20, fill = gold, outline = "#1a0a00", outlineWidth = 3, fit = 220 },
  svg.text { "水帘洞", at = { 160, 128 }, size = 22, fill = gold, outline = "#1a0a00", outlineWidth = 2 } })
picture("slot_door", { size = { 320, 140 },
  svg.rect { inset = 4, radius = 18, fill = svg.linear { "#fff3d0", "#c9d8ff" }, stroke = gold, strokeWidth = 4 },
  svg.rect { at = { 160, 82 }, size = { 150, 96 }, radius = 8, fill = svg.linear { "#e0303a", "#8a0a1a" }, stroke = gold, strokeWidth = 3 },
  svg.line { { 160, 36 }, { 160, 130 }, stroke = gold, strokeWidth = 3 },
  svg.text { "南天门", at = { 160, 24 }, size = 22, fill = "#8a0a1a" },
  svg.text { "Gate of Heaven", at = { 160, 84 }, size = 22, fill = gold, outline = "#4a0008", outlineWidth = 2, fit = 136 } })
picture("slot_frame", { size = { 125, 125 },
  svg.rect { inset = 4, radius = 22, fill = svg.radial { "#3a2a7a", "#140a30" }, stroke = "#ffdf7e", strokeWidth = 3 } })
picture("slot_glow", { size = { 150, 150 },
  svg.rect { inset = 10, radius = 26, fill = "none", stroke = "#fff3b0", strokeWidth = 8, glow = { color = "#ffd25a", blur = 8 } } })
-- The track's band, in gold rims, with the field inside left clear for the areas. Its size is the track's (the
-- template's racetrack) with room round it; the band runs 90 units either side of the slots' line.
local BAND = { 1856, 793 }
local function track(inset, spec)
  local size = { BAND[1] - 2 * inset, BAND[2] - 2 * inset }
  spec.at, spec.size, spec.radius = { BAND[1] / 2, BAND[2] / 2 }, size, size[2] / 2
  return svg.rect(spec)
end
picture("ring_band", { size = BAND,
  track(95, { fill = "none", stroke = svg.linear { "#4a2a8a", "#1a0a40" }, strokeWidth = 180 }),
  track(6, { fill = "none", stroke = gold, strokeWidth = 6 }),
  track(184, { fill = "none", stroke = gold, strokeWidth = 5 }) })

-- The centre icons that flicker while the head runs, and the battle.
picture("iamges/Icon0", "noto:monkey-face@180")
picture("iamges/Icon1", "noto:crossed-swords@180")
picture("iamges/Icon2", "noto:cloud-with-lightning@180")
picture("iamges/Battle_001", { size = { 220, 220 },
  svg.circle { radius = 104, fill = svg.radial { "#ff9a3d99", "#ff3a1a00" } },
  svg.figure { "crossed-swords", at = { 110, 110 }, size = 150, glow = "#ffd25a" } })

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

-- The seventeen patterns: a figure and the pattern's words, English above Chinese.
local PATTERNS = {
  [0] = { "sparkles", "Win", "普通中奖" }, { "yellow-circle", "All yellow", "黄色全中" }, { "green-circle", "All green", "绿色全中" },
  { "red-circle", "All red", "红色全中" }, { "monkey-face", "Monkey King", "孙悟空全中" }, { "fire", "Red Boy", "红孩儿全中" },
  { "prayer-beads", "Sand Monk", "沙悟净全中" }, { "ox", "Bull Demon", "牛魔王全中" }, { "cherry-blossom", "Flower rain", "仙女散花" },
  { "scroll", "Deified", "封神" }, { "water-wave", "Four seas", "纵横四海" }, { "globe-showing-asia-australia", "Seas as one", "四海归一" },
  { "crown", "Four kings", "四大天王" }, { "magic-wand", "72 changes", "七十二变" }, { "link", "Two in a row", "二连" },
  { "link", "Three in a row", "三连" }, { "link", "Four in a row", "四连" } }
for type = 0, 16 do
  local pattern = PATTERNS[type]
  picture("images/history_0" .. type, { size = { 64, 64 },
    svg.circle { inset = 3, fill = svg.radial { "#7a4fe0", "#2a165c" }, stroke = gold, strokeWidth = 3 },
    svg.figure { pattern[1], at = { 32, 32 }, size = 40 } })
  picture("images/reward0" .. type, { size = { 420, 110 },
    svg.rect { inset = 4, radius = 40, fill = svg.linear { "#ff9a3d", "#b3163a" }, stroke = gold, strokeWidth = 5,
               shadow = { color = "#00000080", blur = 4, y = 3 } },
    svg.figure { pattern[1], at = { 62, 55 }, size = 70 },
    svg.text { pattern[2], at = { 240, 46 }, size = 38, fill = gold, outline = "#3a0a00", outlineWidth = 3, fit = 300 },
    svg.text { pattern[3], at = { 240, 86 }, size = 24, fill = "#fff3d0", fit = 300 } })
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
