-- The fruit machine's pictures: the ground, the lamps of the ring, the area buttons, the strip's icons, the
-- buttons in both languages and the guess's pieces.
local fruits = require "games.arcade.fruit_machine.fruits"
local cabinet = require "games.arcade.common.art"

local gold = kit.gradient "gold"

-- The face of an area's fruit, drawn within `size` at `at`.
local function fruit(area, at, size)
  local look = fruits.AREAS[area]
  if look.figure then return svg.figure { look.figure, at = at, size = size } end
  return svg.group {
    svg.rect { size = { size * 0.98, size * 0.62 }, at = at, radius = size * 0.14, fill = svg.linear { "#ffffff", "#d9d9e8" },
               stroke = "#2a1640", strokeWidth = 3 },
    svg.text { look.name, sign = true, at = { at[1], at[2] + size * 0.03 }, size = size * 0.42, weight = "bold", fill = look.color,
               outline = "#3a0a10", outlineWidth = 2, fit = size * 0.86 } }
end

local function lucky(at, size)
  return svg.group {
    svg.figure { "four-leaf-clover", at = { at[1], at[2] - size * 0.08 }, size = size * 0.78 },
    svg.text { text("LUCKY", "幸运"), at = { at[1], at[2] + size * 0.36 }, size = size * 0.22, weight = "bold", fill = gold,
               outline = "#0a3010", outlineWidth = 2, fit = size * 0.9 } }
end

picture("SgjUBg", kit.art.background("violet", {
  svg.rays { at = { 667, 375 }, radius = 900, count = 30, fill = svg.radial { "#ff7ad055", "#ff7ad000" } },
  svg.circle { at = { 330, 390 }, radius = 380, fill = svg.radial { "#ffd86a30", "#ffd86a00" } } }))

picture("cabinet", cabinet.cabinet({ 600, 600 }, { "#ff4fa0", "#c0187a", "#6a0a48" }))
picture("lamp_glow", cabinet.lamp_glow(80))
picture("lamp_light", { size = { 80, 80 },
  svg.rect { inset = 2, radius = 16, fill = "none", stroke = "#7cf7ff", strokeWidth = 5, glow = { "#3ae0ff", 7 } } })

-- Lamp k: a tile with its fruit and its pay, or a lucky clover.
for lamp = 0, 23 do
  local area, pay = fruits.LAMPS[lamp][1], fruits.LAMPS[lamp][2]
  local small = pay > 0 and pay <= 3
  local tile = { size = { 76, 76 },
    svg.rect { inset = 2, radius = 14, fill = area and svg.linear { "#fff7e6", "#ffd9a8" } or svg.linear { "#b8ffb0", "#2fa84a" },
               stroke = area and "#8a3a10" or "#0b5a22", strokeWidth = 3 } }
  if area then
    table.insert(tile, fruit(area, { 38, small and 34 or 32 }, small and 38 or 50))
    table.insert(tile, svg.text { "×" .. pay, at = { 38, 66 }, size = 15, weight = "bold", fill = "#7a1a00", fit = 60 })
  else
    table.insert(tile, lucky({ 38, 36 }, 62))
  end
  picture("lamp_" .. lamp, tile)
  -- The strip's icon of a plain result: its first lamp.
  local icon = { size = { 60, 60 },
    svg.rect { inset = 2, radius = 12, fill = svg.linear { "#fff7e6", "#ffd9a8" }, stroke = "#ffdf7e", strokeWidth = 2 } }
  table.insert(icon, area and fruit(area, { 30, 30 }, small and 32 or 44) or lucky({ 30, 28 }, 48))
  picture("lottery" .. lamp, icon)
end

-- The strip's icon of a lucky or special prize.
for prize = 1, 11 do
  local lucky_prize = prize <= 2
  picture("special" .. prize, { size = { 60, 60 },
    svg.rect { inset = 2, radius = 12, fill = lucky_prize and svg.linear { "#b8ffb0", "#1f8a3a" } or svg.linear { "#ff7ad0", "#7a1fa8" },
               stroke = "#ffdf7e", strokeWidth = 2 },
    svg.figure { lucky_prize and "four-leaf-clover" or "glowing-star", at = { 30, 22 }, size = 26 },
    svg.text { text(fruits.SPECIALS[prize][1], fruits.SPECIALS[prize][2]), at = { 30, 47 }, size = 12, weight = "bold", fill = gold, outline = "#2a0a3a",
               fit = 54 } })
end

-- The area buttons: the fruit, and its best pay.
for area = 0, 7 do
  picture("SgjUBtn" .. area, { size = { 132, 132 },
    svg.rect { inset = 3, radius = 22, fill = svg.linear { "#6a2cc8", "#2a0c6a" }, stroke = gold, strokeWidth = 4 },
    svg.rect { inset = 10, radius = 16, fill = svg.radial { "#ffffff30", "#ffffff00", at = { 0.5, 0.3 } } },
    fruit(area, { 66, 54 }, 70),
    svg.text { "×" .. fruits.best(area), at = { 66, 108 }, size = 22, weight = "bold", fill = gold, outline = "#1a0430",
               outlineWidth = 2 } })
end

-- The buttons whose words follow the language: 10 is English, 40 Chinese.
local WORDS = {
  start = { "START", "开始" }, getscore = { "COLLECT", "收分" }, stop = { "STOP", "停止" },
  allbet = { "ALL BET", "全押" }, cacenlbet = { "CANCEL", "取消" },
}
local function face(words, finish, size, grey)
  local w, h = size[1], size[2]
  local shapes = { size = size, language = words.language }
  local colours = grey and { "#8a8a9a", "#5a5a6a", "#3a3a48" } or nil
  table.insert(shapes, svg.rect { inset = 2, radius = h / 2 - 2,
    fill = colours and svg.linear(colours) or kit.gradient(finish), stroke = grey and "#9a9aa8" or "#fff3c0",
    strokeWidth = 2, shadow = { "#00000080", 4, 0, 3 } })
  table.insert(shapes, svg.rect { size = { w - 24, h * 0.38 }, at = { w / 2, h * 0.28 }, radius = h * 0.18,
    fill = svg.linear { "#ffffff80", "#ffffff10" } })
  table.insert(shapes, svg.text { words[1], at = { w / 2, h / 2 + 2 }, size = h * 0.42, weight = "bold",
    fill = grey and "#d0d0dc" or "#ffffff", outline = grey and "#2a2a36" or "#5a1a00", outlineWidth = 2, fit = w - 24 })
  return shapes
end
for language, index in pairs({ [10] = 1, [40] = 2 }) do
  for _, words in pairs(WORDS) do words[index] = { words[index], language = language } end
  picture("SgjU_start_light_" .. language, face(WORDS.start[index], "green", { 168, 92 }))
  picture("SgjU_start_gray_" .. language, face(WORDS.start[index], "green", { 168, 92 }, true))
  picture("SgjU_getscore_" .. language, face(WORDS.getscore[index], "gold", { 150, 64 }))
  picture("SgjU_getscore_gray_" .. language, face(WORDS.getscore[index], "gold", { 150, 64 }, true))
  picture("SgjU_stop_" .. language, face(WORDS.stop[index], "red", { 150, 64 }))
  picture("SgjU_allbet_n_" .. language, face(WORDS.allbet[index], "orange", { 150, 64 }))
  picture("SgjU_allbet_p_" .. language, face(WORDS.allbet[index], "gold", { 150, 64 }))
  picture("SgjU_allbet_d_" .. language, face(WORDS.allbet[index], "orange", { 150, 64 }, true))
  picture("SgjU_cacenlbet_n_" .. language, face(WORDS.cacenlbet[index], "blue", { 150, 64 }))
  picture("SgjU_cacenlbet_p_" .. language, face(WORDS.cacenlbet[index], "purple", { 150, 64 }))
  picture("SgjU_cacenlbet_d_" .. language, face(WORDS.cacenlbet[index], "blue", { 150, 64 }, true))
end

-- The guess: its two sides, the highlight of a side, its winning frame and the number's dial.
picture("guess_side", { size = { 124, 96 },
  svg.rect { inset = 3, radius = 24, fill = svg.linear { "#ffef9a", "#ff9f1a", "#c25a00" }, stroke = "#fff6cc", strokeWidth = 3 } })
picture("guess_white", { size = { 124, 96 },
  svg.rect { inset = 3, radius = 24, fill = svg.linear { "#ffffffa0", "#ffffff20" } } })
picture("guess_light", { size = { 160, 136 },
  svg.rect { inset = 10, radius = 34, fill = svg.radial { "#fff6a0c0", "#ff8a0000" }, glow = { "#ffd040", 10 } } })
picture("guess_frame", { size = { 144, 116 },
  svg.rect { inset = 4, radius = 28, fill = "none", stroke = "#7cff9a", strokeWidth = 6, glow = { "#3aff6a", 8 } } })
picture("guess_dial", { size = { 110, 110 },
  svg.circle { at = { 55, 55 }, radius = 50, fill = svg.radial { "#3a1a6a", "#12052a" }, stroke = gold, strokeWidth = 5 } })
picture("screen", { size = { 380, 380 }, slice = 30,
  svg.rect { inset = 2, radius = 26, fill = svg.radial { "#2b0f5c", "#0e0424", radius = 0.9 }, stroke = "#ffe08a66",
             strokeWidth = 2 } })
picture("mark", { size = { 140, 140 },
  svg.rect { inset = 3, radius = 24, fill = "none", stroke = "#fff06a", strokeWidth = 6, glow = { "#ffd020", 8 } } })
picture("cell_empty", { size = { 60, 60 },
  svg.rect { inset = 2, radius = 12, fill = "#ffffff14", stroke = "#ffdf7e66", strokeWidth = 2, dash = "6 4" } })
