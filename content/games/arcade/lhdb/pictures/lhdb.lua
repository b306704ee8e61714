-- The treasure cave: its ground, the five gems and the drill gem, the boards of 4, 5 and 6 cells a side, the
-- drill track's bricks, the level plaques, the settlement panel, the jackpot, the peg board with its jars and
-- the dragon ball, and the buttons in both languages.
local gold = kit.gradient "gold"

local W, H = 1334, 750

-- A cave: dark rock round a lit hollow, crystals growing from its walls, and treasure heaped on its floor.
local function crystal(x, y, height, width, tilt, colours)
  return svg.group {
    svg.polygon { { x, y - height }, { x + width / 2, y - height * 0.72 }, { x + width / 2, y }, { x - width / 2, y },
                  { x - width / 2, y - height * 0.72 }, fill = svg.linear(colours), stroke = "#ffffff40", strokeWidth = 2,
                  rotate = tilt, glow = { colours[1], 10 } },
    svg.polygon { { x, y - height }, { x + width / 4, y - height * 0.7 }, { x, y - height * 0.1 },
                  fill = "#ffffff38", rotate = tilt } }
end

local function stalactite(x, width, length)
  return svg.polygon { { x - width / 2, 0 }, { x + width / 2, 0 }, { x + width * 0.1, length }, { x - width * 0.1, length },
                       fill = svg.linear { "#241a2e", "#3a2c42" } }
end

local cave = { size = { W, H },
  svg.rect { fill = svg.radial { "#3c6a78", "#1c3442", "#0c141c", at = { 0.5, 0.45 }, radius = 0.75 } },
  svg.rays { at = { W / 2, -80 }, radius = 900, count = 18, fill = svg.radial { "#9ff4ff26", "#9ff4ff00" } },
  svg.path { "M0 0 L0 750 L170 750 C120 560 90 380 150 220 C190 110 120 40 160 0 Z", fill = svg.linear { "#17101e", "#2a1f33", angle = 90 } },
  svg.path { "M1334 0 L1334 750 L1160 750 C1220 560 1250 380 1190 220 C1150 110 1220 40 1180 0 Z",
             fill = svg.linear { "#2a1f33", "#17101e", angle = 90 } },
  stalactite(260, 70, 120), stalactite(380, 40, 70), stalactite(520, 56, 96), stalactite(860, 50, 84),
  stalactite(990, 80, 140), stalactite(1110, 44, 76),
  crystal(80, 640, 150, 44, -14, { "#8ff6ff", "#2a9ec8" }), crystal(130, 660, 100, 34, 10, { "#b18cff", "#5a2ab0" }),
  -- The right-hand wall grows only the one beside the start button, so that none shows behind the wins.
  crystal(1250, 650, 160, 46, 12, { "#ff8ad8", "#b02a88" }),
  crystal(60, 300, 110, 34, 70, { "#b18cff", "#5a2ab0" }), crystal(1280, 320, 110, 34, -70, { "#7cff9a", "#1f8a3a" }),
  svg.ellipse { at = { W / 2, 760 }, size = { 1100, 150 }, fill = svg.radial { "#ffd86a60", "#ffd86a00" } },
  svg.path { "M170 750 C260 690 400 700 520 720 C640 690 760 700 860 722 C980 696 1080 700 1160 750 Z",
             fill = svg.linear { "#ffe38a", "#c88a1a", "#6a4208" } },
}
for i = 0, 34 do
  local x, y = 200 + i * 27 + (i % 3) * 5, 718 - (i % 4) * 6
  table.insert(cave, svg.ellipse { at = { x, y }, size = { 26, 10 }, fill = gold, stroke = "#7a4a0a", strokeWidth = 1 })
end
picture("LhdbBg", cave)

-- The gems: a cut stone of a shape and colour of its own, its table lighter than its crown, and a glint.
local GEMS = {
  { sides = 6, turn = 0, colours = { "#ff8a9a", "#e0142e", "#7a0616" } },      -- ruby
  { sides = 8, turn = 22.5, colours = { "#9affb4", "#18b048", "#075a22" } },   -- emerald
  { sides = 4, turn = 0, colours = { "#9ad4ff", "#1a6ee8", "#0a2a7a" } },      -- sapphire
  { sides = 12, turn = 0, colours = { "#fff3a0", "#ffb41a", "#a05a00" } },     -- topaz
  { sides = 3, turn = 180, colours = { "#e4b0ff", "#9a2ae0", "#48086a" } },    -- amethyst
}
local GW, GH = 76, 60

local function ring(sides, turn, rx, ry, cx, cy)
  local points = {}
  for i = 0, sides - 1 do
    local a = math.rad(turn + i * 360 / sides - 90)
    table.insert(points, { cx + rx * math.cos(a), cy + ry * math.sin(a) })
  end
  return points
end

local function stone(look)
  local cx, cy = GW / 2, GH / 2 + (look.sides == 3 and 4 or 0)
  local outer = ring(look.sides, look.turn, 34, 27, cx, cy)
  local inner = ring(look.sides, look.turn, 17, 13, cx, cy - 2)
  local shapes = { size = { GW, GH },
    svg.polygon { outer, fill = svg.linear { look.colours[1], look.colours[2], look.colours[3] }, stroke = look.colours[3],
                  strokeWidth = 2, shadow = { "#00000090", 3, 0, 3 } } }
  for i = 1, #outer do
    table.insert(shapes, svg.line { outer[i], inner[i], stroke = "#ffffff50", strokeWidth = 1.5 })
  end
  table.insert(shapes, svg.polygon { inner, fill = svg.linear { "#ffffffb0", look.colours[1] }, stroke = "#ffffff90",
                                     strokeWidth = 1 })
  table.insert(shapes, svg.ellipse { at = { cx - 9, cy - 9 }, size = { 12, 6 }, fill = "#ffffffd0", rotate = -30 })
  return shapes
end

local drill = { size = { GW, GH },
  svg.polygon { { 38, 58 }, { 20, 26 }, { 56, 26 }, fill = svg.linear { "#f4f4ff", "#9aa0b8", "#4a4e64", angle = 90 },
                stroke = "#2a2e40", strokeWidth = 2 },
  svg.line { { 24, 33 }, { 52, 29 }, stroke = "#2a2e40", strokeWidth = 2 },
  svg.line { { 28, 41 }, { 49, 37 }, stroke = "#2a2e40", strokeWidth = 2 },
  svg.line { { 32, 49 }, { 45, 46 }, stroke = "#2a2e40", strokeWidth = 2 },
  svg.rect { size = { 48, 20 }, at = { 38, 16 }, radius = 6, fill = gold, stroke = "#7a4a0a", strokeWidth = 2 },
  svg.circle { at = { 38, 16 }, radius = 6, fill = svg.radial { "#ffb0c0", "#e0142e" }, stroke = "#fff3c0", strokeWidth = 1 },
}

for kind, look in ipairs(GEMS) do
  picture("gem_" .. (kind - 1), stone(look))
  picture("anim_gem_" .. (kind - 1) .. "_11", stone(look))
end
picture("gem_15", drill)
picture("anim_gem_15_11", drill)
picture("gem_shine", { size = { 40, 40 },
  svg.star { at = { 20, 20 }, radius = 19, inner = 3, points = 4, fill = "#ffffff" } })

-- The boards: rock round a well of cells; each waits under its gems.
for side = 4, 6 do
  local w, h = side * 80 + 36, side * 60 + 36
  local board = { size = { w, h },
    svg.rect { inset = 2, radius = 22, fill = svg.linear { "#5a4a3a", "#3a2c20", "#22180e" }, stroke = "#c8a060",
               strokeWidth = 4, shadow = { "#000000a0", 10, 0, 6 } },
    svg.rect { inset = 14, radius = 12, fill = "#0c1418e8", stroke = "#00000080", strokeWidth = 2 } }
  for row = 0, side - 1 do
    for column = 0, side - 1 do
      table.insert(board, svg.rect { size = { 74, 54 }, at = { 18 + column * 80 + 40, 18 + row * 60 + 30 }, radius = 10,
                                     fill = (row + column) % 2 == 0 and "#1c3440" or "#162a34" })
    end
  end
  picture("board_" .. side, board)
end

-- The drill track: a stone brick, and the rock it is set in.
picture("brick", { size = { 40, 26 },
  svg.rect { inset = 1, radius = 5, fill = svg.linear { "#c8a878", "#8a6a42", "#5a4222" }, stroke = "#3a2810", strokeWidth = 2 },
  svg.line { { 8, 8 }, { 18, 10 }, stroke = "#ffffff40", strokeWidth = 2 } })
picture("brick_hole", { size = { 40, 26 },
  svg.rect { inset = 3, radius = 5, fill = "#00000070", stroke = "#ffffff18", strokeWidth = 1, dash = "4 3" } })
picture("drill_head", { size = { 44, 56 },
  svg.polygon { { 22, 54 }, { 8, 22 }, { 36, 22 }, fill = svg.linear { "#f4f4ff", "#9aa0b8", "#4a4e64", angle = 90 },
                stroke = "#2a2e40", strokeWidth = 2 },
  svg.line { { 11, 29 }, { 33, 26 }, stroke = "#2a2e40", strokeWidth = 2 },
  svg.line { { 14, 37 }, { 30, 34 }, stroke = "#2a2e40", strokeWidth = 2 },
  svg.rect { size = { 36, 16 }, at = { 22, 13 }, radius = 5, fill = gold, stroke = "#7a4a0a", strokeWidth = 2 } })

-- The level plaques: the level's number among as many gems.
for level = 1, 3 do
  local plaque = { size = { 150, 96 },
    svg.rect { inset = 3, radius = 20, fill = svg.linear { "#2a6a7a", "#0e2c38" }, stroke = gold, strokeWidth = 4,
               shadow = true },
    svg.text { tostring(level), at = { 75, 54 }, size = 44, weight = "bold", fill = gold, outline = "#3a2000",
               outlineWidth = 3 } }
  for i = 1, level do
    local x = 75 + (i - (level + 1) / 2) * 26
    table.insert(plaque, svg.polygon { ring(4, 0, 9, 8, x, 82), fill = svg.linear(GEMS[i + 1].colours), stroke = "#ffffffa0",
                                       strokeWidth = 1 })
  end
  picture("DYG_" .. level, plaque)
end

picture("share_panel", { size = { 200, 62 }, slice = 20,
  svg.rect { inset = 2, radius = 18, fill = svg.linear { "#2a5a6ae8", "#0e2430e8" }, stroke = "#ffd86a", strokeWidth = 2 } })
picture("jackpot_frame", { size = { 420, 86 }, slice = 30,
  svg.rect { inset = 3, radius = 30, fill = svg.linear { "#7a1a3a", "#3a0616" }, stroke = gold, strokeWidth = 5,
             glow = { "#ffb020", 8 } } })

-- The bonus board: its frame, a peg, the five jars and the dragon ball.
picture("peg_board", { size = { 560, 520 }, slice = 40,
  svg.rect { inset = 4, radius = 36, fill = svg.linear { "#3a2a5a", "#1a0e32", "#0a0618" }, stroke = gold, strokeWidth = 5,
             shadow = { "#000000b0", 14, 0, 8 } } })
picture("peg", { size = { 30, 30 },
  svg.circle { at = { 15, 15 }, radius = 12, fill = svg.radial { "#ffffff", "#ffd86a", "#a06a00", at = { 0.35, 0.35 } },
               stroke = "#5a3a00", strokeWidth = 2 } })
local JARS = { { "#ff6a8a", "#8a0a2a" }, { "#6ac8ff", "#0a3a8a" }, { "#ffd86a", "#8a5a00" }, { "#6ac8ff", "#0a3a8a" },
               { "#ff6a8a", "#8a0a2a" } }
for jar = 0, 4 do
  local colours = JARS[jar + 1]
  picture("jar_" .. jar, { size = { 96, 150 },
    svg.path { "M20 14 L76 14 L70 34 C96 56 96 120 78 140 L18 140 C0 120 0 56 26 34 Z",
               fill = svg.linear { colours[1], colours[2] }, stroke = "#fff3c0", strokeWidth = 3, shadow = true },
    svg.rect { size = { 64, 12 }, at = { 48, 12 }, radius = 6, fill = gold, stroke = "#7a4a0a", strokeWidth = 2 },
    svg.path { "M30 60 C24 80 26 104 34 120", fill = "none", stroke = "#ffffff60", strokeWidth = 5 } })
end
picture("dragon_ball", { size = { 48, 48 },
  svg.circle { at = { 24, 24 }, radius = 21, fill = svg.radial { "#fff4c0", "#ffae2a", "#c05a00", at = { 0.35, 0.3 } },
               stroke = "#7a3a00", strokeWidth = 2 },
  svg.star { at = { 24, 26 }, radius = 9, inner = 4, points = 5, fill = "#e0142e" } })

-- The buttons whose words follow the language: 10 is English, 40 Chinese.
local WORDS = { start = { "START", "开始" }, auto = { "AUTO", "托管" }, stop = { "STOP AUTO", "取消托管" } }
local function face(words, colours, size, grey)
  local w, h = size[1], size[2]
  colours = grey and { "#8a8a9a", "#5a5a6a", "#3a3a48" } or colours
  return { size = size, language = words.language,
    svg.rect { inset = 2, radius = h / 2 - 2, fill = svg.linear(colours), stroke = grey and "#9a9aa8" or "#fff3c0",
               strokeWidth = 2, shadow = { "#00000080", 4, 0, 3 } },
    svg.rect { size = { w - 24, h * 0.38 }, at = { w / 2, h * 0.28 }, radius = h * 0.18, fill = svg.linear { "#ffffff80", "#ffffff10" } },
    svg.text { words[1], at = { w / 2, h / 2 + 2 }, size = h * 0.4, weight = "bold", fill = grey and "#d0d0dc" or "#ffffff",
               outline = grey and "#2a2a36" or "#3a1a00", outlineWidth = 2, fit = w - 28 } }
end
local GREEN, BLUE, RED = { "#9affa0", "#1fb048", "#0a5a22" }, { "#8ad4ff", "#1a6ee8", "#0a2a7a" }, { "#ff9a9a", "#e0142e", "#7a0616" }
for language, index in pairs({ [10] = 1, [40] = 2 }) do
  for _, words in pairs(WORDS) do words[index] = { words[index], language = language } end
  picture("QueDing_" .. language, face(WORDS.start[index], GREEN, { 180, 84 }))
  picture("QueDing_HeiBai_" .. language, face(WORDS.start[index], GREEN, { 180, 84 }, true))
  picture("TuoGuan_" .. language, face(WORDS.auto[index], BLUE, { 150, 70 }))
  picture("QXTG_" .. language, face(WORDS.stop[index], RED, { 150, 70 }))
end
