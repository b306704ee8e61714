-- Shz's pictures: its symbols lit and grey, the nine blurred frames of a spinning cell, the hall of heroes,
-- the cabinet with its line badges and nine line pictures, the collect-or-double choice, the dice table with
-- its history cards and dice, the marquee's ring and lamps, the dragons' hall, the tips, and the pay table.
local art = require "games.slots.common.art"
local paytable = require "games.slots.common.paytable"
local theme = require "games.slots.shz.theme"

local GOLD, INK = art.gold, art.ink
local W, H = theme.CELL_W, theme.CELL_H

-- The symbols, lit and grey.
local function drawn(s)
  local symbol = theme.symbols[s]
  if s == 10 then return art.lettered(symbol.word, symbol.tile, symbol.figure) end
  return art.symbol(symbol.figure, symbol.tile, symbol.word)
end
for s = 1, 10 do
  picture(theme.lit(s), drawn(s))
  local grey = drawn(s)
  picture(theme.grey(s), { size = grey.size, svg.group { saturate = 0.15, opacity = 0.5, table.unpack(grey) } })
end

-- A spinning cell: streaks of the symbols' colours running down dark ink, each frame a ninth further on.
local STREAKS = { "#e0a400", "#2f7fd0", "#d8402a", "#40b070", "#c98a0e" }
for k = 0, 8 do
  local shapes = { size = { 170, 170 }, svg.rect { inset = 6, radius = 30, fill = "#0c1410" } }
  for c = 0, 4 do
    local y = ((k * 19 + c * 37) % 170)
    table.insert(shapes, svg.rect { at = { 24 + c * 30, y }, size = { 16, 120 }, radius = 8,
                                    fill = svg.linear { svg.alpha(STREAKS[c + 1], 0), svg.alpha(STREAKS[c + 1], 0.8), svg.alpha(STREAKS[c + 1], 0) },
                                    blur = 2 })
    table.insert(shapes, svg.rect { at = { 24 + c * 30, y - 170 }, size = { 16, 120 }, radius = 8,
                                    fill = svg.linear { svg.alpha(STREAKS[c + 1], 0), svg.alpha(STREAKS[c + 1], 0.8), svg.alpha(STREAKS[c + 1], 0) },
                                    blur = 2 })
  end
  table.insert(shapes, svg.rect { inset = 6, radius = 30, fill = "none", stroke = "#c9a04a", strokeWidth = 4 })
  picture("images/flush_" .. k, shapes)
end

-- The hall: ink-green mountains under a dusk sky, banners at the sides.
picture("shz_bg", { size = { 1334, 750 },
  svg.rect { fill = svg.linear { "#0a2a24", "#184a3a", "#3a2a14" } },
  svg.rays { at = { 667, 330 }, radius = 1000, count = 22, fill = svg.radial { "#ffd27a26", "#ffd27a00" } },
  svg.path { "M0 560 L180 380 L320 500 L520 300 L700 480 L860 340 L1060 520 L1200 400 L1334 500 L1334 750 L0 750 Z",
             fill = "#0a1a14d0" },
  svg.path { "M0 640 L240 520 L460 620 L720 540 L980 640 L1180 560 L1334 620 L1334 750 L0 750 Z", fill = "#06100cf0" },
  svg.circle { at = { 1130, 120 }, radius = 48, fill = svg.radial { "#fff4c8", "#f0b040" }, glow = "#ffd27a" } })

-- The cabinet: a red lacquer frame in gold around the dark window of the reels.
picture("shz_cabinet", art.cabinet(5 * W + 130, 3 * H + 64, "#5a1010", { 5 * W + 10, 3 * H + 10 }))

-- A line badge: a round plate with the line's number, dark when off and lit when its line shows.
for n = 1, 9 do
  local colour = theme.LINE_COLOURS[n]
  picture("shz_badge_off_" .. n, { size = { 40, 32 },
    svg.rect { inset = 2, radius = 14, fill = svg.linear { "#4a3418", "#241608" }, stroke = "#c9a04a", strokeWidth = 2 },
    svg.text { tostring(n), at = { 20, 24 }, size = 20, fill = "#d8c08a" } })
  picture("shz_badge_on_" .. n, { size = { 40, 32 },
    svg.rect { inset = 2, radius = 14, fill = svg.radial { "#ffffff", colour, svg.darken(colour, 0.4) }, stroke = "#fff3c8",
               strokeWidth = 2, glow = colour },
    svg.text { tostring(n), at = { 20, 24 }, size = 20, fill = "#3a1000" } })
end

-- The nine lines: from the left badge through their cells to the right badge.
for n = 1, 9 do
  art.payline("shz_line_" .. n, { line = theme.PAYLINES[n], rows = theme.ROW_Y, cell = W, x = theme.BADGE_X, inset = 16,
                                  y = theme.badge_y(n), height = 2 * 200, colour = theme.LINE_COLOURS[n], ink = "#20100a" })
end

-- A winning cell's frame.
picture("shz_cell_frame", { size = { W + 12, H + 12 },
  svg.rect { inset = 6, radius = 18, fill = "none", stroke = "#fff3a0", strokeWidth = 5, glow = { "#ffcf40", blur = 5 } } })

-- The choice after a plain win, the win tip and the round tips.
picture("shz_btn_collect", art.plate(220, 76, "green", 30))
picture("shz_btn_double", art.plate(220, 76, "red", 30))
picture("shz_tip_plate", art.ribbon(420, 110, "#8a1a1a"))
picture("shz_tip_banner", art.ribbon(760, 200, "#8a1a1a"))
picture("shz_round_plate", { size = { 260, 70 },
  svg.rect { inset = 3, radius = 30, fill = svg.linear { "#3a2008f0", "#1a0c04f0" }, stroke = GOLD, strokeWidth = 3, shadow = true } })

-- The dice table: the felt, the areas, the history cards, the dice, the result plates and the buttons.
picture("shz_dice_felt", { size = { 1000, 470 },
  svg.rect { inset = 6, radius = 40, fill = svg.radial { "#2a6a4a", { 0.7, "#14402c" }, "#0a2018" }, stroke = GOLD, strokeWidth = 6,
             shadow = { color = "#000000aa", blur = 10, y = 8 } },
  svg.rect { inset = 22, radius = 30, fill = "none", stroke = "#ffe7a044", strokeWidth = 2 } })
for _, area in ipairs { { "small", "#1f5a8a" }, { "equal", "#8a6a1a" }, { "big", "#8a1a1a" } } do
  picture("shz_area_" .. area[1], { size = { 230, 140 },
    svg.rect { inset = 4, radius = 20, fill = svg.linear { svg.lighten(area[2], 0.2), svg.darken(area[2], 0.4) }, stroke = GOLD,
               strokeWidth = 4 } })
end
picture("shz_area_light", { size = { 250, 160 },
  svg.rect { inset = 8, radius = 24, fill = "#fff3a030", stroke = "#fff3a0", strokeWidth = 6, glow = { "#ffcf40", blur = 8 } } })
local CARD_W, CARD_H = theme.CARD[1], theme.CARD[2]
local function card(word, colour)
  return { size = theme.CARD,
    svg.rect { inset = 2, radius = 8, fill = svg.linear { "#fffaf0", "#e8dcc0" }, stroke = colour, strokeWidth = 3 },
    svg.text { word, at = { CARD_W / 2, CARD_H / 2 }, size = 30, fill = colour, fit = CARD_W - 2 * theme.CARD_MARGIN } }
end
picture("images/bibei000/little", card(text("SMALL", "小"), "#1f5a8a"))
picture("images/bibei000/he", card(text("SEVEN", "和"), "#8a6a1a"))
picture("images/bibei000/big", card(text("BIG", "大"), "#a01a1a"))
picture("shz_card_back", { size = theme.CARD,
  svg.rect { inset = 2, radius = 8, fill = svg.linear { "#5a1010", "#2a0808" }, stroke = GOLD, strokeWidth = 3 } })
local PIPS = { { { 0, 0 } }, { { -1, -1 }, { 1, 1 } }, { { -1, -1 }, { 0, 0 }, { 1, 1 } },
               { { -1, -1 }, { 1, -1 }, { -1, 1 }, { 1, 1 } }, { { -1, -1 }, { 1, -1 }, { 0, 0 }, { -1, 1 }, { 1, 1 } },
               { { -1, -1 }, { 1, -1 }, { -1, 0 }, { 1, 0 }, { -1, 1 }, { 1, 1 } } }
for v = 1, 6 do
  local shapes = { size = { 64, 64 },
    svg.rect { inset = 3, radius = 12, fill = svg.radial { "#ffffff", "#e4e0d8" }, stroke = "#8a8070", strokeWidth = 2, shadow = true } }
  for _, p in ipairs(PIPS[v]) do
    table.insert(shapes, svg.circle { at = { 32 + p[1] * 15, 32 + p[2] * 15 }, radius = 6,
                                      fill = (v == 1 or v == 4) and "#c81e1e" or "#1a1a1a" })
  end
  picture("shaiziPic" .. v, shapes)
end
picture("images/bibei000/shz_sheng-1", art.title(text("WIN", "赢"), "#0a4a2a", 240, 90))
picture("images/bibei000/shz_bai-1", art.title(text("LOSE", "输"), "#4a0a0a", 240, 90))
picture("shz_chip", { size = { 40, 40 },
  svg.circle { at = { 20, 20 }, radius = 18, fill = svg.radial { "#ffe27a", "#c98a0e" }, stroke = "#fff3c8", strokeWidth = 2 },
  svg.circle { at = { 20, 20 }, radius = 11, fill = "none", stroke = "#8a5a00", strokeWidth = 2, dash = "4 3" } })
picture("shz_arrow", { size = { 60, 50 },
  svg.polygon { 4, 4, 56, 4, 30, 46, fill = kit.gradient "gold", stroke = "#7a4a00", strokeWidth = 3, shadow = true } })
for _, button in ipairs { { "half", "blue" }, { "double", "orange" }, { "end", "green" }, { "continue", "red" } } do
  picture("shz_dice_" .. button[1] .. "_on", art.plate(170, 64, button[2], 26))
  picture("shz_dice_" .. button[1] .. "_off", { size = { 170, 64 }, svg.group { saturate = 0, opacity = 0.45,
    table.unpack(art.plate(170, 64, button[2], 26)) } })
end

-- The marquee: a box of the ring (dark, and its light), the exit box, the centre reels' window, a pay lamp.
picture("shz_box", { size = { theme.BOX_W, theme.BOX_H },
  svg.rect { inset = 3, radius = 12, fill = svg.linear { "#2a1a0a", "#140a04" }, stroke = "#c9a04a", strokeWidth = 3 } })
picture("shz_box_lit", { size = { theme.BOX_W, theme.BOX_H },
  svg.rect { inset = 3, radius = 12, fill = "#fff3a040", stroke = "#fff7d0", strokeWidth = 5, glow = { "#ffcf40", blur = 8 } } })
picture("shz_box_frame", { size = { theme.BOX_W + 16, theme.BOX_H + 16 },
  svg.rect { inset = 4, radius = 16, fill = "none", stroke = "#ff4a2a", strokeWidth = 6, glow = { "#ff7a3a", blur = 6 } } })
picture("shz_box_exit", { size = { 80, 60 },
  svg.rect { inset = 4, radius = 10, fill = svg.linear { "#6a1010", "#3a0808" }, stroke = GOLD, strokeWidth = 2 },
  svg.text { text("EXIT", "退出"), at = { 40, 39 }, size = 22, fill = GOLD, outline = INK, outlineWidth = 2 } })
picture("shz_mary_window", { size = { 520, 150 },
  svg.rect { inset = 4, radius = 18, fill = "#0c1410", stroke = GOLD, strokeWidth = 5, shadow = true } })
picture("shz_mary_panel", { size = { 600, 150 },
  svg.rect { inset = 4, radius = 18, fill = svg.linear { "#3a2008e0", "#1a0c04e0" }, stroke = "#c9a04a", strokeWidth = 3 } })
picture("shz_lamp_lit", { size = { 66, 66 },
  svg.rect { inset = 3, radius = 12, fill = "#fff3a030", stroke = "#fff7d0", strokeWidth = 4, glow = { "#ffcf40", blur = 6 } } })
picture("shz_reel_win", { size = { 110, 110 },
  svg.rect { inset = 4, radius = 16, fill = "none", stroke = "#fff3a0", strokeWidth = 6, glow = { "#ffcf40", blur = 8 } } })

-- The all-same panel's plate.
picture("shz_allsame_plate", art.ribbon(700, 150, "#0e5a4a"))

-- The pay table: the pays of the nine symbols, the wild, the free rolls, the marquee and the double-up.
local PAYS = { { 500, 250, 120 }, { 400, 200, 90 }, { 300, 150, 70 }, { 200, 100, 50 }, { 150, 75, 35 }, { 80, 40, 25 },
               { 60, 30, 15 }, { 40, 20, 10 }, { 30, 15, 5 } }
local table_theme = { name = "shz_pays", colour = "#3a1a0a", figures = {} }
for s = 1, 10 do table_theme.figures[s] = theme.symbols[s].figure end
table_theme.figures[11] = "game-die"
local WORDS = {
  [paytable.ENGLISH] = { pays = "PAY TABLE", specials = "BONUSES",
    foot = "Lines pay 3, 4 or 5 from the left edge, or reaching the right edge; wins times the bet per line.",
    wild = "The DRAGON stands in for every symbol. Three or more anywhere start a series of free rolls.",
    mary = "A line of three or more AXES wins marquee chances: reels that show the lit box's symbol pay.",
    dice = "After a plain win: COLLECT, or DOUBLE UP on two dice. Small and big pay twice the stake, seven four times.",
    same = "A whole screen of one symbol, of heroes or of weapons pays its own award." },
  [paytable.CHINESE] = { pays = "赔率表", specials = "奖励玩法",
    foot = "中奖线从左边起或连到右边的三、四、五个相同符号，奖金乘以每线下注。",
    wild = "青龙可替代所有符号。任意位置三个或以上开启免费游戏。",
    mary = "一条线上三个或以上斧头赢得小玛丽次数：灯停在某格，中间转轴出现同样符号即得奖。",
    dice = "普通中奖后可收分或比倍：押小、和、大，小与大赔两倍，和赔四倍。",
    same = "全屏同一符号、全英雄或全兵器可获全盘奖。" },
}
for _, language in ipairs { paytable.ENGLISH, paytable.CHINESE } do
  local words = WORDS[language]
  local pays = paytable.page(table_theme, words.pays)
  for s = 1, 9 do
    local column, row = (s - 1) % 3, (s - 1) // 3
    local x, y = 110 + column * 330, 170 + row * 128
    table.insert(pays, paytable.tile(table_theme, s, x, y, 100))
    for k, count in ipairs { 5, 4, 3 } do
      table.insert(pays, svg.text { ("%d   ×%d"):format(count, PAYS[s][k]), at = { x + 76, y - 36 + (k - 1) * 34 }, size = 28,
                                    fill = k == 1 and GOLD or "#fff4dc", align = "left" })
    end
  end
  table.insert(pays, svg.text { words.foot, at = { paytable.W / 2, 560 }, size = 24, fill = "#fff4dc", fit = paytable.W - 80 })
  picture("shz_pays1_" .. language, paytable.in_language(language, pays))
  local specials = paytable.specials_page(table_theme, words.specials, { { 10, words.wild }, { 9, words.mary }, { 11, words.dice } })
  table.insert(specials, svg.text { words.same, at = { paytable.W / 2, 560 }, size = 24, fill = "#fff4dc", fit = paytable.W - 80 })
  picture("shz_pays2_" .. language, paytable.in_language(language, specials))
end
art.counters("shz_counter_", { "#1f7a5a", "#8a1a1a", "#c79a12" }, 220)
