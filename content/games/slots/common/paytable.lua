-- The five pay-table pages of a themed machine, in the player's language: the pays, the special symbols,
-- the free spins, and the thirty lines. Each picture is the page's prefix and the language's number.
local art = require "games.slots.common.art"

local M = {}

local W, H = 1080, 600
local ENGLISH, CHINESE = 10, 40
local PAYS = { { 500, 250, 120 }, { 400, 200, 90 }, { 300, 150, 70 }, { 200, 100, 50 }, { 150, 75, 35 }, { 80, 40, 25 },
               { 60, 30, 15 }, { 40, 20, 10 }, { 30, 15, 5 } }
local LINES = {
  { 1, 1, 1, 1, 1 }, { 2, 2, 2, 2, 2 }, { 0, 0, 0, 0, 0 }, { 2, 1, 0, 1, 2 }, { 0, 1, 2, 1, 0 }, { 1, 2, 2, 2, 1 },
  { 1, 0, 0, 0, 1 }, { 2, 2, 1, 0, 0 }, { 0, 0, 1, 2, 2 }, { 1, 0, 1, 2, 1 }, { 1, 2, 1, 0, 1 }, { 2, 1, 1, 1, 2 },
  { 0, 1, 1, 1, 0 }, { 2, 1, 2, 1, 2 }, { 0, 1, 0, 1, 0 }, { 1, 1, 2, 1, 1 }, { 1, 1, 0, 1, 1 }, { 2, 2, 0, 2, 2 },
  { 0, 0, 2, 0, 0 }, { 2, 0, 0, 0, 2 }, { 0, 2, 2, 2, 0 }, { 1, 0, 2, 0, 1 }, { 1, 2, 0, 2, 1 }, { 2, 0, 2, 0, 2 },
  { 0, 2, 0, 2, 0 }, { 0, 2, 1, 0, 2 }, { 2, 0, 1, 2, 0 }, { 2, 0, 1, 0, 2 }, { 0, 2, 1, 2, 0 }, { 0, 1, 2, 2, 1 },
}
local COLOURS = { "#edff78", "#ffff00", "#ccff00", "#f7b551", "#f39800", "#ccff00", "#9dff00", "#9acf00", "#c2ffb5", "#87ff70",
                  "#2ecb47", "#0e9b2c", "#00ff89", "#66ffb7", "#11d5b5", "#16b2ab", "#8dffff", "#00fff5", "#89d9ff", "#36afff",
                  "#fe95fe", "#fb74b0", "#d196f5", "#f258f1", "#ffae8c", "#ff9851", "#ff5c46", "#ffadb0", "#ff8391", "#ff4787" }

local WORDS = {
  [ENGLISH] = { pays = "PAY TABLE", specials = "SPECIAL SYMBOLS", free = "FREE SPINS", lines = "PAYLINES",
                wild = "WILD stands in for every symbol but the scatter and the jackpot.",
                scatter = "SCATTER anywhere on the reels brings free spins.",
                jackpot = "JACKPOT: four or more on a line, at the fifth bet or above, win a share of the jackpot.",
                bonus = "BONUS: four or more on a line, at the fifth bet or above, win a share of the jackpot. A win that shows it opens the bonus game.",
                spins = { "3 scatters", "4 scatters", "5 scatters" }, spin_words = "free spins",
                foot = "Lines pay from the leftmost reel. Wins are multiplied by the bet per line.",
                free_foot = "Free spins play at the bet that won them, and are not charged.",
                reel = "Reel" },
  [CHINESE] = { pays = "赔率表", specials = "特殊符号", free = "免费旋转", lines = "中奖线",
                wild = "百搭可替代除分散与头奖以外的所有符号。",
                scatter = "分散符号出现在任意位置即可赢得免费旋转。",
                jackpot = "头奖：一条线上四个或以上，且下注不低于第五档，可赢得头奖奖池的一部分。",
                bonus = "奖励：一条线上四个或以上，且下注不低于第五档，可赢得头奖奖池的一部分。中奖时出现奖励符号即开启奖励游戏。",
                spins = { "3个分散", "4个分散", "5个分散" }, spin_words = "次免费旋转",
                foot = "中奖线从最左边的转轴开始计算，奖金乘以每线下注。",
                free_foot = "免费旋转按赢得时的下注进行，不扣筹码。",
                reel = "轴" },
}

local function frame(theme, title)
  return {
    svg.rect { inset = 4, radius = 36, fill = svg.radial { svg.lighten(theme.colour, 0.15), { 0.7, theme.colour }, svg.darken(theme.colour, 0.6),
                                                          radius = 0.9 }, stroke = art.gold, strokeWidth = 6 },
    svg.rect { inset = 18, radius = 26, fill = "none", stroke = "#ffe7a055", strokeWidth = 2 },
    svg.text { title, at = { W / 2, 76 }, size = 50, fill = art.gold, outline = art.ink, outlineWidth = 3 } }
end

local function tile(theme, symbol, x, y, size)
  return svg.group {
    svg.rect { at = { x, y }, size = { size, size }, radius = size * 0.18, fill = svg.radial { "#ffffff", "#e9dcc4" }, stroke = art.gold,
               strokeWidth = 3 },
    svg.figure { theme.figures[symbol], at = { x, y }, size = size * 0.74 } }
end

local function pays_page(theme, words)
  local page = { size = { W, H }, frame(theme, words.pays) }
  for i = 1, 9 do
    local column, row = (i - 1) % 3, (i - 1) // 3
    local x, y = 110 + column * 330, 170 + row * 128
    table.insert(page, tile(theme, i, x, y, 100))
    for k, count in ipairs { 5, 4, 3 } do
      table.insert(page, svg.text { ("%d   ×%d"):format(count, PAYS[i][k]), at = { x + 76, y - 36 + (k - 1) * 34 }, size = 28,
                                    fill = k == 1 and art.gold or "#fff4dc", align = "left" })
    end
  end
  table.insert(page, svg.text { words.foot, at = { W / 2, 560 }, size = 24, fill = "#fff4dc", fit = W - 80 })
  return page
end

-- Words laid in lines no wider than `width` at `size`, broken at spaces or between Chinese characters, so
-- that every line keeps the size (a line that `fit` shrinks reads smaller than its neighbours). The lines
-- are evened out: as narrow as they can be without needing one more, so that no word is left alone on the
-- last. A letter is reckoned 0.52 of the size, about the font's, a Chinese character a whole one.
local NARROW, WIDE = 0.52, 1.0
local NO_LINE_START = { ["，"] = true, ["。"] = true, ["、"] = true, ["；"] = true, ["："] = true, ["！"] = true, ["？"] = true }
local function ems(text)
  local width = 0
  for _, code in utf8.codes(text) do width = width + (code < 0x2000 and NARROW or WIDE) end
  return width
end
local function pieces_of(text)
  local pieces, word = {}, ""
  for _, code in utf8.codes(text) do
    local character = utf8.char(code)
    if code >= 0x2E80 then
      if word ~= "" then table.insert(pieces, word) end
      table.insert(pieces, character)
      word = ""
    elseif character == " " then
      table.insert(pieces, word .. " ")
      word = ""
    else
      word = word .. character
    end
  end
  if word ~= "" then table.insert(pieces, word) end
  return pieces
end
local function fill(pieces, size, width)
  local lines, line = {}, ""
  for _, piece in ipairs(pieces) do
    local longer = line .. piece
    if line ~= "" and not NO_LINE_START[piece] and ems((longer:gsub(" +$", ""))) * size > width then
      table.insert(lines, (line:gsub(" +$", "")))
      line = piece
    else
      line = longer
    end
  end
  if line ~= "" then table.insert(lines, (line:gsub(" +$", ""))) end
  return lines
end
local function wrap(text, size, width)
  local pieces = pieces_of(text)
  local count = #fill(pieces, size, width)
  if count < 2 then return fill(pieces, size, width) end
  local narrow, wide = 0, width
  for _ = 1, 16 do
    local middle = (narrow + wide) / 2
    if #fill(pieces, size, middle) <= count then wide = middle else narrow = middle end
  end
  return fill(pieces, size, wide)
end

-- Adds `text` to `page` in as many lines as it needs, centred in height on `at`; `spec` gives `size`,
-- `width`, `fill` and `align`.
local function words_at(page, text, at, spec)
  local lines = wrap(text, spec.size, spec.width)
  local leading = spec.size * 1.3
  for k, line in ipairs(lines) do
    table.insert(page, svg.text { line, at = { at[1], at[2] + (k - (#lines + 1) / 2) * leading }, size = spec.size,
                                  fill = spec.fill, align = spec.align })
  end
end

local function specials_page(theme, words)
  local page = { size = { W, H }, frame(theme, words.specials) }
  for k, entry in ipairs { { 11, words.wild }, { 10, words.scatter }, { 12, theme.bonus and words.bonus or words.jackpot } } do
    local y = 180 + (k - 1) * 130
    table.insert(page, tile(theme, entry[1], 150, y, 110))
    words_at(page, entry[2], { 240, y + 10 }, { size = 28, width = 780, fill = "#fff4dc", align = "left" })
  end
  return page
end

local function free_page(theme, words)
  local page = { size = { W, H }, frame(theme, words.free) }
  for k, spins in ipairs { 10, 20, 30 } do
    local x = 200 + (k - 1) * 340
    for s = 1, k + 2 do table.insert(page, tile(theme, 10, x - (k + 1) * 22 + (s - 1) * 44, 220, 70)) end
    table.insert(page, svg.text { words.spins[k], at = { x, 310 }, size = 30, fill = "#fff4dc" })
    table.insert(page, svg.text { tostring(spins), at = { x, 400 }, size = 84, fill = art.gold, outline = art.ink, outlineWidth = 3 })
    table.insert(page, svg.text { words.spin_words, at = { x, 450 }, size = 28, fill = "#fff4dc" })
  end
  table.insert(page, svg.text { words.free_foot, at = { W / 2, 540 }, size = 24, fill = "#fff4dc", fit = W - 80 })
  return page
end

local function lines_page(theme, words, first)
  local page = { size = { W, H }, frame(theme, ("%s %d-%d"):format(words.lines, first, first + 14)) }
  for n = first, first + 14 do
    local k = n - first
    local column, row = k % 5, k // 5
    local x0, y0 = 70 + column * 196, 130 + row * 148
    local cell = 30
    table.insert(page, svg.rect { at = { x0 + 75, y0 + 55 }, size = { 5 * cell + 8, 3 * cell + 8 }, radius = 8, fill = "#00000080" })
    for r = 0, 4 do
      for w = 0, 2 do
        table.insert(page, svg.rect { at = { x0 + 15 + r * cell, y0 + 25 + w * cell }, size = { cell - 4, cell - 4 }, radius = 4,
                                      fill = LINES[n][r + 1] == 2 - w and COLOURS[n] or "#ffffff22" })
      end
    end
    table.insert(page, svg.text { tostring(n), at = { x0 + 75, y0 + 128 }, size = 24, fill = art.gold })
  end
  return page
end

-- What other machines' pages are made of: a page of `title` in the theme's frame, a symbol's tile, and
-- the page sizes and languages.
M.W, M.H, M.ENGLISH, M.CHINESE = W, H, ENGLISH, CHINESE
function M.page(theme, title) return { size = { W, H }, frame(theme, title) } end
M.tile = tile
-- A page in one language, which code asks for by a name that ends in the language's number.
function M.in_language(language, drawing)
  drawing.language = language
  return drawing
end
M.words_at, M.wrap = words_at, wrap

-- A page of special symbols: each entry a symbol and the words that say what it does.
function M.specials_page(theme, title, entries)
  local page = M.page(theme, title)
  for k, entry in ipairs(entries) do
    local y = 180 + (k - 1) * 130
    table.insert(page, tile(theme, entry[1], 150, y, 110))
    words_at(page, entry[2], { 240, y + 10 }, { size = 26, width = 790, fill = "#fff4dc", align = "left" })
  end
  return page
end

-- `theme` gives `name` (the prefix of the five pages, followed by the page's number and "_"), `colour`,
-- `figures` (a Noto figure for each symbol) and `bonus` (the jackpot symbol also opens a bonus game).
function M.pages(theme)
  for _, language in ipairs { ENGLISH, CHINESE } do
    local words = WORDS[language]
    local function page(n, drawing)
      drawing.language = language
      picture(("%s%d_%d"):format(theme.name, n, language), drawing)
    end
    page(1, pays_page(theme, words))
    page(2, specials_page(theme, words))
    page(3, free_page(theme, words))
    page(4, lines_page(theme, words, 1))
    page(5, lines_page(theme, words, 16))
  end
end

return M
