-- The nine-line machine: its symbols, the tall wild of each reel (gold in free spins), the jade hall and
-- cabinet, the lamp ring, and its three pay-table pages.
local art = require "games.slots.common.art"
local paytable = require "games.slots.common.paytable"
local theme = require "games.slots.nine_line.theme"

local SYMBOL, TALL = 174, 542

for _, n in ipairs { 1, 2, 3, 4, 5, 6, 7 } do picture("ico_slots_ol9_" .. n, art.symbol(theme.figures[n], theme.tiles[n])) end
picture("ico_slots_ol9_10", art.symbol(theme.figures[10], theme.tiles[10], art.FREE))
picture("ico_slots_ol9_11", art.lettered(art.WILD, theme.tiles[11], theme.figures[11]))
picture("ico_slots_ol9_12", art.symbol(theme.figures[12], theme.tiles[12], art.JACKPOT))

-- A wild three cells tall: its plate alone, in the reel's colour (gold in free spins). The dragon, the word
-- and the free game's coin lie over it apart, each placed in the part of the plate that the reels show.
local function tall(colour)
  return { size = { SYMBOL, TALL },
    svg.rect { inset = 6, radius = 30, fill = svg.linear { svg.lighten(colour, 0.45), { 0.5, colour }, svg.darken(colour, 0.45) },
               stroke = art.gold, strokeWidth = 6, shadow = { color = "#00000099", blur = 5, y = 4 } } }
end
for reel = 0, 2 do
  picture("ico_slots_ol9_11_" .. reel, tall(theme.reels[reel + 1]))
  picture("ico_slots_ol9_11_f" .. reel, tall("#c79a12"))
end
picture("nl_tall_face", { size = 140,
  svg.rays { at = { 70, 70 }, radius = 70, count = 14, fill = svg.radial { "#ffffff66", "#ffffff00" } },
  svg.figure { "dragon-face", at = { 70, 70 }, size = 116, shadow = { color = "#00000080", blur = 3, y = 4 } } })
picture("nl_tall_double", { size = 64,
  svg.circle { radius = 30, fill = svg.radial { "#fff08a", "#e69a00" }, stroke = "#fff7d0", strokeWidth = 3 },
  svg.text { "×2", at = { 32, 44 }, size = 34, fill = "#7a1a00" } })
picture("nl_tall_glow", { size = { 214, 582 }, svg.rect { radius = 60, fill = svg.radial { "#fff6c0", { 0.5, "#ffd24a99" }, "#ffb00000" } } })
picture("nl_double_tip", { size = { 96, 44 }, svg.rect { inset = 2, radius = 20, fill = svg.linear { "#ff5a3a", "#a01000" }, stroke = art.gold,
                                                         strokeWidth = 3, shadow = true } })

picture("bg_slots_ol9_bg", art.hall("#0c5a4a", "#a0ffd8"))
picture("frame_slots_ol9_box", art.cabinet(700, 680, "#0f7a6a", { 582, 582 }))
picture("but_multiplier_YPT", art.plate(230, 84, "green", 20))
picture("but_win_YPT", { size = { 230, 84 }, svg.rect { inset = 3, radius = 20, fill = "#02140fe8", stroke = art.gold, strokeWidth = 3 } })

-- The lamp ring.
picture("frame_NLRollPlateBg", { size = 640,
  svg.circle { radius = 316, fill = kit.gradient "gold", shadow = { color = "#000000aa", blur = 12, y = 8 } },
  svg.circle { radius = 296, fill = svg.radial { "#1a8a6a", { 0.7, "#0c5a4a" }, "#02261e" } },
  svg.circle { radius = 196, fill = "none", stroke = "#ffe7a088", strokeWidth = 3 },
  svg.rays { at = { 320, 320 }, radius = 300, count = 19, fill = svg.radial { "#a0ffd833", "#a0ffd800" } } })
picture("frame_NLRollPlateBox", { size = { 300, 220 },
  svg.rect { inset = 4, radius = 30, fill = svg.linear { "#063a30", "#02140f" }, stroke = art.gold, strokeWidth = 5, shadow = true } })
picture("nl_lamp", { size = 70, svg.circle { radius = 32, fill = svg.radial { "#5a7a70", "#1a2a26" }, stroke = "#c9a66b", strokeWidth = 3 } })
picture("nl_lamp_lit", { size = 92, svg.circle { radius = 42, fill = svg.radial { "#ffffff", { 0.4, "#ffe27a" }, "#ff9a00" },
                                                 stroke = "#fff7d0", strokeWidth = 3, glow = "#ffe27a" } })
picture("nl_start", art.plate(210, 76, "gold", 30))
picture("nl_start_mask", { size = { 210, 76 }, svg.rect { inset = 3, radius = 30, fill = "#000000a0" } })

-- The pay table: the pays of three on a line, the special symbols, and the nine lines.
local WORDS = {
  [paytable.ENGLISH] = { pays = "PAY TABLE", specials = "SPECIAL SYMBOLS", lines = "NINE LINES", three = "3 on a line",
    foot = "Lines pay from the left reel, multiplied by the bet per line; three wilds pay 50.",
    wild = "WILD stands in for every symbol but the scatter; wilds on a reel join into one tall wild.",
    scatter = "3 SCATTERS light the lamp ring: it stops on 3 to 21 free spins. Wilds show DOUBLE in them.",
    jackpot = "3 JACKPOTS on a line, at the fifth bet or above, win a share of the jackpot." },
  [paytable.CHINESE] = { pays = "赔率表", specials = "特殊符号", lines = "九条中奖线", three = "一线三个",
    foot = "中奖线从左边的转轴开始计算，奖金乘以每线下注；三个百搭赔50倍。",
    wild = "百搭可替代除分散以外的所有符号；同一轴上的百搭连成一个长百搭。",
    scatter = "三个分散点亮灯环，停在3到21次免费旋转之一。免费旋转中百搭显示双倍。",
    jackpot = "一条线上三个头奖，且下注不低于第五档，可赢得头奖奖池的一部分。" },
}
local PAYS = { 20, 15, 12, 10, 7, 4 }
local LINES = { { 1, 1, 1 }, { 0, 0, 0 }, { 2, 2, 2 }, { 0, 1, 2 }, { 2, 1, 0 }, { 1, 0, 1 }, { 2, 0, 2 }, { 0, 2, 0 }, { 1, 2, 1 } }
local COLOURS = { "#edff78", "#ffff00", "#ccff00", "#f7b551", "#f39800", "#ccff00", "#9dff00", "#9acf00", "#c2ffb5" }
for _, language in ipairs { paytable.ENGLISH, paytable.CHINESE } do
  local words = WORDS[language]
  local pays = paytable.page(theme, words.pays)
  for k, symbol in ipairs { 1, 2, 3, 4, 5, 6, 11 } do
    local column, row = (k - 1) % 4, (k - 1) // 4
    local x, y = 150 + column * 260, 190 + row * 170
    table.insert(pays, paytable.tile(theme, symbol, x, y, 110))
    table.insert(pays, svg.text { ("×%d"):format(symbol == 11 and 50 or PAYS[symbol]), at = { x + 70, y + 12 }, size = 40,
                                  fill = art.gold, align = "left" })
  end
  table.insert(pays, svg.text { words.three, at = { 1020, 470 }, size = 26, fill = "#fff4dc", align = "right" })
  table.insert(pays, svg.text { words.foot, at = { paytable.W / 2, 560 }, size = 24, fill = "#fff4dc", fit = paytable.W - 80 })
  picture(theme.name .. "1_" .. language, paytable.in_language(language, pays))
  local specials = paytable.specials_page(theme, words.specials, { { 11, words.wild }, { 10, words.scatter }, { 12, words.jackpot } })
  picture(theme.name .. "2_" .. language, paytable.in_language(language, specials))
  local lines = paytable.page(theme, words.lines)
  for n, line in ipairs(LINES) do
    local column, row = (n - 1) % 5, (n - 1) // 5
    local x0, y0 = 110 + column * 200, 150 + row * 200
    local cell = 40
    table.insert(lines, svg.rect { at = { x0 + 40, y0 + 40 }, size = { 3 * cell + 10, 3 * cell + 10 }, radius = 8, fill = "#00000080" })
    for r = 0, 2 do
      for w = 0, 2 do
        table.insert(lines, svg.rect { at = { x0 + r * cell, y0 + w * cell }, size = { cell - 5, cell - 5 }, radius = 5,
                                       fill = line[r + 1] == 2 - w and COLOURS[n] or "#ffffff22" })
      end
    end
    table.insert(lines, svg.text { tostring(n), at = { x0 + 40, y0 + 130 }, size = 26, fill = art.gold })
  end
  picture(theme.name .. "3_" .. language, paytable.in_language(language, lines))
end
picture("ico_slots_ol9_backgame", art.plate(220, 64, "gold", 28))
picture("ico_slots_ol9_backgame11", { size = { 80, 120 },
  svg.polygon { 14, 8, 72, 60, 14, 112, fill = kit.gradient "gold", stroke = "#7a4a00", strokeWidth = 3, shadow = true } })
art.counters("frame_slots_ol9_", { "#1f9a7a", "#1a6a9a", "#c79a12" })
