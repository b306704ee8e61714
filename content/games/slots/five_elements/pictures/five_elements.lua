-- The five-elements machine's pictures: seals for its symbols and elements, the blurred frames of a
-- spinning cell, rice paper with ink mountains, the wooden cabinet bound in bronze, the nine lines and their
-- number boxes, the frame of a winning cell, and the bonus: the five titles, each element's frame and tip,
-- the small columns' frames and the gold cells of the all-same board.
local theme = require "games.slots.five_elements.theme"

local INK, PAPER, BRONZE = theme.INK, theme.PAPER, theme.BRONZE
local W, H, S = theme.CELL_W, theme.CELL_H, theme.SYMBOL
local BRONZE_EDGE = svg.linear { "#f0d8a0", BRONZE, "#5a3a14" }

-- A round seal of `colour` with a bronze rim, its figure in the middle; `word` letters it. `at` is its
-- middle (by default that of a picture of its size).
local function seal(size, colour, figure, word, at)
  local r = size / 2
  local x, y = (at or { r, r })[1], (at or { r, r })[2]
  local shapes = { size = size,
    svg.circle { at = { x, y }, radius = r - 3, fill = BRONZE_EDGE, shadow = { color = "#00000070", blur = 3, y = 3 } },
    svg.circle { at = { x, y }, radius = r - 9, fill = svg.radial { svg.lighten(colour, 0.5), { 0.55, colour }, svg.darken(colour, 0.55),
                                                                   at = { 0.42, 0.36 }, radius = 0.8 } },
    svg.circle { at = { x, y }, radius = r - 15, fill = "none", stroke = "#ffffff40", strokeWidth = 2 },
    svg.figure { figure, at = { x, word and y - r * 0.14 or y }, size = size * (word and 0.5 or 0.62),
                 shadow = { color = "#00000080", blur = 2, y = 3 } } }
  if word then
    table.insert(shapes, svg.text { word, at = { x, y + size * 0.3 }, size = size * 0.2, fill = "#fff3c8", outline = INK,
                                    outlineWidth = 2, fit = size * 0.7 })
  end
  return shapes
end

-- An element: its character in ink over its figure, on a seal of its colour that glows.
local function element_seal(size, element, at)
  local r = size / 2
  local x, y = (at or { r, r })[1], (at or { r, r })[2]
  return { size = size,
    svg.circle { at = { x, y }, radius = r - 2, fill = svg.radial { element.light, element.colour .. "00" } },
    svg.circle { at = { x, y }, radius = r - 8, fill = BRONZE_EDGE, shadow = { color = "#00000070", blur = 3, y = 3 } },
    svg.circle { at = { x, y }, radius = r - 14, fill = svg.radial { element.light, { 0.5, element.colour }, svg.darken(element.colour, 0.5),
                                                                    at = { 0.4, 0.35 }, radius = 0.85 } },
    svg.figure { element.figure, at = { x + r * 0.36, y + r * 0.34 }, size = size * 0.32, opacity = 0.9 },
    svg.text { text(element.word, element.han), at = { x - r * 0.08, y - r * 0.04 }, size = size * 0.5, fit = size * 0.5,
               fill = "#fffaf0", outline = INK, outlineWidth = 3,
               shadow = { color = "#000000a0", blur = 2, y = 3 } } }
end

for n, symbol in pairs(theme.symbols) do
  if n >= 10 and n <= 14 then
    picture("FSZRes/Ele" .. n, element_seal(S, symbol))
  else
    picture("FSZRes/Ele" .. n, seal(S, symbol.colour, symbol.figure, symbol.word))
  end
end

-- A spinning cell: ink streaks of the seals' colours smeared down, a little lower at each frame, so that the
-- cycle of fifteen frames runs without a seam.
local SMEAR = { "#b8322a", "#2a6aa8", "#3a7a3a", "#c9a227", "#5a4a8a" }
local function spin_frame(width, height, k, frames)
  local shapes = { size = { width, height }, svg.rect { fill = "#00000000" } }
  local step = height / frames
  for band = -1, 2 do
    local y = (band * height / 2 + k * step) % (2 * height) - height / 2
    local colour = SMEAR[(band + k) % #SMEAR + 1]
    table.insert(shapes, svg.ellipse { at = { width / 2, y }, size = { width * 0.62, height * 0.7 },
                                       fill = svg.linear { svg.alpha(colour, 0), svg.alpha(colour, 0.75), svg.alpha(colour, 0) },
                                       blur = 6 })
  end
  table.insert(shapes, svg.rect { at = { width / 2, height / 2 }, size = { width * 0.08, height }, fill = "#ffffff20", blur = 3 })
  return shapes
end
for k = 0, 14 do picture("FSZRes/EleSpin_" .. k, spin_frame(S, S, k, 15)) end
for k = 0, 7 do picture("FSZRes/smallgame/BonusEleSpin_" .. k, spin_frame(S, S, 2 * k, 16)) end

-- Rice paper, ink mountains in mist, a red sun, and pines on the near hill.
local function mountains(y, height, colour, peaks, seed)
  local points = { 0, 750 }
  for k = 0, peaks do
    local x = k * 1334 / peaks
    local lift = ((k * 37 + seed * 53) % 100) / 100
    table.insert(points, x)
    table.insert(points, y - height * (0.35 + 0.65 * lift))
  end
  table.insert(points, 1334)
  table.insert(points, 750)
  return svg.polygon { points, fill = svg.linear { colour, svg.alpha(colour, 0.15) }, blur = 2 }
end
picture("fsz_bg", { size = { 1334, 750 },
  svg.rect { fill = svg.radial { "#fbf4e0", { 0.6, PAPER }, "#cdbf98", at = { 0.5, 0.4 }, radius = 0.9 } },
  svg.circle { at = { 1060, 150 }, radius = 70, fill = svg.radial { "#e8503a", "#b8241a" }, opacity = 0.85 },
  mountains(420, 260, "#8a8a80", 7, 1), mountains(520, 240, "#5a5a52", 5, 2), mountains(640, 200, "#2e2c26", 9, 3),
  svg.rect { at = { 667, 470 }, size = { 1334, 90 }, fill = svg.linear { "#efe4c800", "#efe4c8c0", "#efe4c800" }, blur = 8 },
  svg.figure { "evergreen-tree", at = { 90, 640 }, size = 150, opacity = 0.7 },
  svg.figure { "evergreen-tree", at = { 1250, 660 }, size = 120, opacity = 0.6 } })

-- The cabinet: dark wood in a bronze band, the reels' window of dark ink, and the five elements' seals
-- set in its crest.
do
  local CW, CH = 5 * W + 120, 3 * H + 70
  local shapes = { size = { CW, CH },
    svg.rect { inset = 4, radius = 22, fill = BRONZE_EDGE, shadow = { color = "#00000090", blur = 10, y = 8 } },
    svg.rect { inset = 12, radius = 16, fill = svg.linear { "#5a3820", "#2e1a0e", "#4a2c18" } },
    svg.rect { at = { CW / 2, CH / 2 }, size = { 5 * W + 14, 3 * H + 14 }, radius = 10, fill = BRONZE_EDGE },
    svg.rect { at = { CW / 2, CH / 2 }, size = { 5 * W + 4, 3 * H + 4 }, radius = 8, fill = "#141210" } }
  for c = 1, 4 do
    table.insert(shapes, svg.rect { at = { CW / 2 + (c - 2.5) * W, CH / 2 }, size = { 2, 3 * H }, fill = "#a8783a50" })
  end
  for _, corner in ipairs { { 26, 26 }, { CW - 26, 26 }, { 26, CH - 26 }, { CW - 26, CH - 26 } } do
    table.insert(shapes, svg.circle { at = corner, radius = 10, fill = svg.radial { "#fff0c0", BRONZE }, stroke = "#5a3a14", strokeWidth = 2 })
  end
  picture("fsz_cabinet", shapes)
end

-- The crest over the cabinet: a bronze plaque with the machine's name.
picture("fsz_crest", { size = { 420, 70 },
  svg.polygon { 20, 35, 50, 4, 370, 4, 400, 35, 370, 66, 50, 66, fill = BRONZE_EDGE, shadow = { color = "#00000080", blur = 4, y = 4 } },
  svg.polygon { 34, 35, 58, 12, 362, 12, 386, 35, 362, 58, 58, 58, fill = svg.linear { "#4a2c18", "#2e1a0e" } } })

-- A line's number box, off and lit, on either side.
for n = 1, 9 do
  local colour = theme.LINE_COLOURS[n]
  picture("fsz_box_" .. n, { size = { 44, 36 },
    svg.rect { inset = 2, radius = 8, fill = "#2e1a0e", stroke = BRONZE, strokeWidth = 2 },
    svg.text { tostring(n), at = { 22, 19 }, size = 20, fill = "#c8b088" } })
  picture("fsz_box_on_" .. n, { size = { 44, 36 },
    svg.rect { inset = 2, radius = 8, fill = svg.radial { svg.lighten(colour, 0.5), colour }, stroke = "#fff3c8", strokeWidth = 2,
               glow = { colour, blur = 4 } },
    svg.text { tostring(n), at = { 22, 19 }, size = 22, fill = "#fffaf0", outline = INK, outlineWidth = 1 } })
end
picture("fsz_box_frame", { size = { 54, 46 }, svg.rect { inset = 3, radius = 10, fill = "none", stroke = "#fff3a0", strokeWidth = 3 } })

-- The nine lines, from box to box through the middles of their cells: a brush stroke of ink under the line's
-- colour.
for n = 1, 9 do
  local xs, ys = { -theme.BOX_X + 20 }, { theme.BOX_Y[n] }
  for c = 1, 5 do
    table.insert(xs, (c - 3) * W)
    table.insert(ys, theme.ROW_Y[theme.PAYLINES[n][c] + 1])
  end
  table.insert(xs, theme.BOX_X - 20)
  table.insert(ys, theme.BOX_Y[n])
  local width, height = 2 * theme.BOX_X, 3 * H + 80
  local points = {}
  for k = 1, #xs do
    table.insert(points, xs[k] + width / 2)
    table.insert(points, height / 2 - ys[k])
  end
  picture("fsz_line_" .. n, { size = { width, height },
    svg.line { points, stroke = "#1c1812c0", strokeWidth = 12 },
    svg.line { points, stroke = theme.LINE_COLOURS[n], strokeWidth = 7, glow = theme.LINE_COLOURS[n] } })
end

-- The cabinet's rim glowing while the columns spin.
picture("fsz_spin_glow", { size = { 5 * W + 120, 3 * H + 70 },
  svg.rect { inset = 8, radius = 20, fill = "none", stroke = "#ffe7a0", strokeWidth = 6, glow = { "#ffcf40", blur = 8 } } })

-- A winning cell's frame.
picture("fsz_cell_frame", { size = { W, H },
  svg.rect { inset = 5, radius = 16, fill = "#fff3a018", stroke = "#ffe27a", strokeWidth = 5, glow = { "#ffcf40", blur = 6 } } })

-- The bonus: a scroll of paper behind it, the five titles dark and lit, each element's frame round the
-- small columns and its tip, and the small columns' window.
picture("fsz_bonus_back", { size = { 860, 460 },
  svg.rect { inset = 4, radius = 30, fill = BRONZE_EDGE, shadow = { color = "#000000a0", blur = 10, y = 8 } },
  svg.rect { inset = 14, radius = 24, fill = svg.radial { "#fbf4e0", { 0.7, PAPER }, "#c8b890", radius = 0.9 } },
  mountains(460, 110, "#8a8a8060", 6, 4) })
for k, element in ipairs(theme.elements) do
  picture("fsz_title_" .. (k - 1), element_seal(120, { han = element.han, word = element.word, figure = element.figure, colour = "#6a6458",
                                                       light = "#c8c0b0" }))
  picture("fsz_title_lit_" .. (k - 1), element_seal(120, element))
  picture("FSZRes/smallgame/FEFrame_" .. (k - 1), { size = theme.BONUS_FRAME,
    svg.rect { inset = 6, radius = 24, fill = "none", stroke = element.colour, strokeWidth = 10, glow = { element.light, blur = 8 } },
    svg.rect { inset = 18, radius = 16, fill = "none", stroke = "#fff3c880", strokeWidth = 2 } })
  local tip_w, tip_h = theme.BONUS_TIP[1], theme.BONUS_TIP[2]
  local room = (tip_w - theme.BONUS_FRAME[1]) / 2
  local function word(x)
    return svg.text { text(element.word, element.han), at = { x, tip_h / 2 }, size = 80, fit = room - 2 * theme.TIP_MARGIN,
                      fill = element.colour, outline = "#fffaf0", outlineWidth = 3 }
  end
  picture("FSZRes/smallgame/FEBG_" .. (k - 1), { size = theme.BONUS_TIP,
    svg.rect { inset = 2, radius = 24, fill = svg.linear { svg.alpha(element.colour, 0.45), svg.alpha(element.colour, 0.12) } },
    svg.figure { element.figure, at = { tip_w / 2, tip_h / 2 }, size = 180, opacity = 0.2 },
    word(room / 2), word(tip_w - room / 2) })
end
picture("fsz_roll_window", { size = { 440, 160 }, svg.rect { inset = 2, radius = 14, fill = "#141210e0" } })

-- The all-same board: gold over dark wood, its cells each a gold seal of the symbol played.
picture("fsz_gold_board", { size = { 5 * W + 60, 3 * H + 60 },
  svg.rect { inset = 3, radius = 24, fill = kit.gradient "gold", shadow = { color = "#000000a0", blur = 10, y = 8 } },
  svg.rect { inset = 14, radius = 16, fill = svg.linear { "#4a2c18", "#2e1a0e" } },
  svg.rays { at = { (5 * W + 60) / 2, (3 * H + 60) / 2 }, radius = 500, count = 24, fill = svg.radial { "#ffe27a30", "#ffe27a00" } } })
for n = 1, 8 do
  picture("FSZRes/smallgame/Bonus/EleGold" .. n, { size = S,
    svg.circle { at = { S / 2, S / 2 }, radius = S / 2 - 1, fill = svg.radial { "#fff6c0", "#ffcf4000" } },
    svg.circle { at = { S / 2, S / 2 }, radius = S / 2 - 7, fill = kit.gradient "gold", stroke = "#fff3c8", strokeWidth = 3 },
    svg.figure { theme.symbols[n].figure, at = { S / 2, S / 2 }, size = S * 0.6, shadow = { color = "#6a3a00a0", blur = 2, y = 3 } } })
end

-- The pay table, in both languages: the seals' pays, the elements and the wild, the bonus, and the lines.
local paytable = require "games.slots.common.paytable"
local page_theme = { colour = "#3a2616", figures = {} }
local WORDS = {
  [paytable.ENGLISH] = { pays = "PAY TABLE", bonus = "THE FIVE ELEMENTS", lines = "NINE LINES",
    foot = "Lines pay from the left edge or the right, times the bet per line.",
    wild = "WILD stands in for every seal, but never completes a line of an element.",
    elements = "Three elements anywhere open the bonus: one small spin for each element.",
    same = "Three of an element's own seals earn the gold all-same board." },
  [paytable.CHINESE] = { pays = "赔率表", bonus = "五行", lines = "九条中奖线",
    foot = "中奖线从左边或右边起计算，奖金乘以每线下注。",
    wild = "百搭可替代所有印章，但不能与五行符号组成中奖线。",
    elements = "任意位置出现三个五行符号即开启小游戏：每个五行各转一次。",
    same = "转出该五行的专属印章三个，即赢得金色全同。" },
}
local PAYS = { { 500, 250, 120 }, { 400, 200, 90 }, { 300, 150, 70 }, { 200, 100, 50 }, { 150, 75, 35 }, { 80, 40, 25 },
               { 60, 30, 15 }, { 40, 20, 10 } }
local function seal_at(n, x, y, size)
  local symbol = theme.symbols[n]
  local shapes = (n >= 10 and n <= 14) and element_seal(size, symbol, { x, y })
                 or seal(size, symbol.colour, symbol.figure, symbol.word, { x, y })
  return svg.group { table.unpack(shapes) }
end
for _, language in ipairs { paytable.ENGLISH, paytable.CHINESE } do
  local words = WORDS[language]
  local pays = paytable.page(page_theme, words.pays)
  for n = 1, 8 do
    local column, row = (n - 1) % 4, (n - 1) // 4
    local x, y = 130 + column * 250, 210 + row * 170
    table.insert(pays, seal_at(n, x, y, 110))
    for k, count in ipairs { 5, 4, 3 } do
      table.insert(pays, svg.text { ("%d  ×%d"):format(count, PAYS[n][k]), at = { x + 66, y - 36 + (k - 1) * 34 }, size = 24,
                                    fill = k == 1 and "#ffe7a0" or "#fff4dc", align = "left" })
    end
  end
  picture("fsz_pays_1_" .. language, paytable.in_language(language, pays))
  local bonus = paytable.page(page_theme, words.bonus)
  for k, element in ipairs(theme.elements) do
    local x = 160 + (k - 1) * 190
    table.insert(bonus, seal_at(element.symbol, x, 190, 110))
    for i, n in ipairs(theme.specials[k]) do
      table.insert(bonus, seal_at(n, x - 36 * (#theme.specials[k] - 1) + (i - 1) * 72, 300, 64))
    end
  end
  table.insert(bonus, seal_at(9, 120, 400, 80))
  table.insert(bonus, svg.text { words.wild, at = { 180, 400 }, size = 24, fill = "#fff4dc", align = "left", fit = 840 })
  table.insert(bonus, svg.text { words.elements, at = { paytable.W / 2, 470 }, size = 24, fill = "#fff4dc", fit = paytable.W - 80 })
  table.insert(bonus, svg.text { words.same, at = { paytable.W / 2, 520 }, size = 24, fill = "#ffe7a0", fit = paytable.W - 80 })
  picture("fsz_pays_2_" .. language, paytable.in_language(language, bonus))
  local lines = paytable.page(page_theme, words.lines)
  for n, line in ipairs(theme.PAYLINES) do
    local column, row = (n - 1) % 5, (n - 1) // 5
    local x0, y0 = 120 + column * 200, 160 + row * 200
    local cell = 30
    table.insert(lines, svg.rect { at = { x0 + 60, y0 + 30 }, size = { 5 * cell + 10, 3 * cell + 10 }, radius = 8, fill = "#00000080" })
    for c = 0, 4 do
      for r = 0, 2 do
        table.insert(lines, svg.rect { at = { x0 + c * cell, y0 + r * cell }, size = { cell - 5, cell - 5 }, radius = 5,
                                       fill = line[c + 1] == r and theme.LINE_COLOURS[n] or "#ffffff22" })
      end
    end
    table.insert(lines, svg.text { tostring(n), at = { x0 + 60, y0 + 110 }, size = 26, fill = "#ffe7a0" })
  end
  picture("fsz_pays_3_" .. language, paytable.in_language(language, lines))
end
