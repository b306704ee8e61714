-- The one-line machine: its symbols, the ruby hall and cabinet, the mask that leaves the one line bright,
-- its plates and the help page in both languages.
local art = require "games.slots.common.art"
local paytable = require "games.slots.common.paytable"
local theme = require "games.slots.one_line.theme"

for n = 1, 9 do picture("ico_slots_ol1_" .. n, art.symbol(theme.figures[n], theme.tiles[n])) end
picture("ico_slots_ol1_10", art.symbol(theme.figures[10], theme.tiles[10], art.FREE))
picture("ico_slots_ol1_11", art.lettered(art.WILD, theme.tiles[11], theme.figures[11]))
picture("ico_slots_ol1_12", art.symbol(theme.figures[12], theme.tiles[12], art.JACKPOT))

picture("bg_slots_ol1_bg", art.hall("#7a0a1a"))
picture("frame_slots_ol1_box", art.cabinet(960, 900, "#a0102c", { 800, 800 }))
picture("but_win_DJDL", { size = { 230, 84 }, svg.rect { inset = 3, radius = 20, fill = "#140208e8", stroke = art.gold, strokeWidth = 3 } })
picture("but_paytable_DJDL", art.plate(120, 70, "gold", 26))

-- The rows above and below the line sink into shade; the line itself is framed in gold, with an arrow at
-- each end.
local S = 780
picture("slot8_mask", { size = S,
  svg.rect { at = { S / 2, 130 }, size = { S, 260 }, fill = svg.linear { "#000000a8", "#00000060" } },
  svg.rect { at = { S / 2, S - 130 }, size = { S, 260 }, fill = svg.linear { "#00000060", "#000000a8" } },
  svg.rect { at = { S / 2, S / 2 }, size = { S - 8, 262 }, radius = 18, fill = "none", stroke = kit.gradient "gold", strokeWidth = 8,
             glow = "#ffd24a" },
  svg.polygon { 0, S / 2 - 40, 36, S / 2, 0, S / 2 + 40, fill = kit.gradient "gold" },
  svg.polygon { S, S / 2 - 40, S - 36, S / 2, S, S / 2 + 40, fill = kit.gradient "gold" } })

-- The help page: the pays of three on the line, and what the special symbols do.
local PAYS = { 120, 90, 70, 50, 35, 25, 15, 10, 5 }
local WORDS = {
  [paytable.ENGLISH] = { title = "ONE LINE", foot = "Only the middle row pays: three alike, from the left. Wins are multiplied by the bet.",
    wild = "WILD stands in for every symbol but the scatter.", scatter = "3 SCATTERS on the line: 10 free spins." },
  [paytable.CHINESE] = { title = "单线", foot = "只有中间一行中奖：从左起三个相同，奖金乘以下注。",
    wild = "百搭可替代除分散以外的所有符号。", scatter = "中奖线上三个分散：10次免费旋转。" },
}
for _, language in ipairs { paytable.ENGLISH, paytable.CHINESE } do
  local words = WORDS[language]
  local page = paytable.page(theme, words.title)
  for n = 1, 9 do
    local column, row = (n - 1) % 3, (n - 1) // 3
    local x, y = 180 + column * 330, 160 + row * 100
    table.insert(page, paytable.tile(theme, n, x, y, 84))
    table.insert(page, svg.text { ("×%d"):format(PAYS[n]), at = { x + 64, y + 12 }, size = 38, fill = art.gold, align = "left" })
  end
  for k, entry in ipairs { { 11, words.wild }, { 10, words.scatter } } do
    local x = 110 + (k - 1) * 480
    table.insert(page, paytable.tile(theme, entry[1], x, 470, 80))
    paytable.words_at(page, entry[2], { x + 56, 474 }, { size = 24, width = 390, fill = "#fff4dc", align = "left" })
  end
  table.insert(page, svg.text { words.foot, at = { paytable.W / 2, 560 }, size = 24, fill = "#fff4dc", fit = paytable.W - 80 })
  picture(("%s_%d"):format(theme.name, language), paytable.in_language(language, page))
end
art.counters("frame_slots_ol1_", { "#2f7de0", "#b02ad6", "#e02a2a" })
