-- The dragon machine: its thirteen symbols and the wild of each kind of free game, its hall and cabinet, its
-- help pages, the choice of the dragons with their coloured balls, the guess's suits and the flower badge.
local art = require "games.slots.common.art"
local paytable = require "games.slots.common.paytable"

local FIGURES = { "dragon", "tiger-face", "turtle", "carp-streamer", "money-bag", "red-envelope", "coin", "lotus",
                  "fortune-cookie", "moon-cake", "folding-hand-fan" }
local TILES = { "#1a8a4a", "#d08a00", "#2a6a8a", "#c0201a", "#b06a00", "#c8101a", "#e0b020", "#d86aa0", "#d88a3a",
                "#a0601a", "#7a2ad0" }
for n = 1, 11 do picture("WlzbSymbol_" .. n, art.symbol(FIGURES[n], TILES[n])) end
picture("WlzbSymbol_12", art.lettered(art.WILD, "#1a6a3a", "dragon-face"))
picture("WlzbSymbol_13", art.symbol("fireworks", "#8a0a3a", art.FREE))
-- The five kinds of free game, by their number: yellow, blue, black, red and white.
local KINDS = { { "Yellow", "#e0b010" }, { "Blue", "#2a6ae0" }, { "Black", "#2a2a2a" }, { "Red", "#d0201a" }, { "White", "#e8e8f0" } }
for kind, spec in ipairs(KINDS) do
  picture("WlzbSymbol_12_" .. kind, art.lettered(art.WILD, spec[2], "dragon-face"))
  picture(spec[1] .. "03", { size = 200, svg.circle { radius = 96, fill = svg.radial { "#ffffff", { 0.35, svg.lighten(spec[2], 0.2) }, spec[2],
                                                                                  at = { 0.38, 0.32 } },
                                                       stroke = "#fff3c8", strokeWidth = 4, glow = spec[2] } })
end
picture("BaseColor", { size = 200, svg.circle { radius = 96, fill = svg.radial { "#ffffff", "#b0a080", "#4a3a20", at = { 0.38, 0.32 } },
                                                stroke = "#fff3c8", strokeWidth = 4 } })
picture("FreeGa01", art.title(text("FREE GAME · 30 LINES", "免费游戏 · 30线"), "#0a3a1a", 760, 110))
picture("FreeGa02", art.title(text("FREE GAME · 25 LINES", "免费游戏 · 25线"), "#0a3a1a", 760, 110))

picture("wlzb_bg_1", { size = { 1334, 750 },
  svg.rect { fill = svg.radial { "#1a8a5a", { 0.55, "#0a3a24" }, "#020c08", at = { 0.5, 0.4 }, radius = 0.9 } },
  svg.rays { at = { 667, 300 }, radius = 1000, count = 24, fill = svg.radial { "#a0ffd020", "#a0ffd000" } },
  svg.figure { "dragon", at = { 110, 120 }, size = 150, opacity = 0.35 }, svg.figure { "dragon", at = { 1224, 640 }, size = 150, opacity = 0.35 },
  svg.figure { "cloud", at = { 1200, 110 }, size = 120, opacity = 0.3 }, svg.figure { "cloud", at = { 130, 640 }, size = 120, opacity = 0.3 } })
picture("wlzb_frame", { size = { 980, 620 },
  svg.rect { inset = 4, radius = 40, fill = kit.gradient "gold", shadow = { color = "#000000aa", blur = 10, y = 8 } },
  svg.rect { inset = 16, radius = 32, fill = svg.linear { "#2a9a5a", "#0a3a1a" } },
  svg.rect { inset = 28, radius = 20, fill = kit.gradient "gold" },
  svg.rect { at = { 490, 310 }, size = { 912, 552 }, radius = 12, fill = "#06140c" },
  svg.figure { "dragon-face", at = { 40, 40 }, size = 62 }, svg.figure { "dragon-face", at = { 940, 40 }, size = 62 } })
-- The help pages in each language: the pays, the free games, the double up.
local PAGES = {
  [10] = { { "WAYS TO WIN", { "Symbols on reels side by side from the leftmost pay in any row.",
                              "WILD stands in for every symbol but the scatter." } },
           { "FREE GAMES", { "Three scatters from the leftmost reel let you choose a dragon:",
                             "each kind is a free game of its own, and the wild wears its colour.",
                             "+5 LINES plays 30 lines in place of 25." } },
           { "DOUBLE UP", { "After a win, stake it on a card: its colour doubles the win,",
                            "its suit quadruples it. Collect whenever you like." } } },
  [40] = { { "路线中奖", { "从最左边开始相邻转轴上的相同符号在任意行均可中奖。", "百搭可替代除分散以外的所有符号。" } },
           { "免费游戏", { "从最左边起连续三个分散符号即可选择一条龙：", "每种颜色是不同的免费游戏，百搭随之变色。",
                           "开启加5线后玩30条线。" } },
           { "比倍", { "中奖后可押注一张牌：猜中颜色奖金翻倍，", "猜中花色奖金翻四倍。随时可以收取。" } } },
}
for language, pages in pairs(PAGES) do
  for k, page in ipairs(pages) do
    local shapes = { size = { 1080, 600 }, language = language,
      svg.rect { inset = 4, radius = 30, fill = svg.linear { "#0e4a2a", "#04180c" }, stroke = kit.gradient "gold", strokeWidth = 6 },
      svg.text { page[1], at = { 540, 110 }, size = 60, fill = art.gold, outline = "#02120a", outlineWidth = 4 },
      svg.figure { k == 3 and "flower-playing-cards" or "dragon", at = { 540, 260 }, size = 170 } }
    for n, line in ipairs(page[2]) do
      table.insert(shapes, svg.text { line, at = { 540, 400 + (n - 1) * 46 }, size = 30, fill = "#ffffff", fit = 1000 })
    end
    picture("wlHelp" .. k .. "_" .. language, shapes)
  end
end
-- The suits of the guess's history, by their numbers: diamonds, hearts, spades, clubs.
for number, suit in pairs { [3] = 4, [4] = 2, [5] = 1, [6] = 3 } do
  picture("dbSmall_" .. number, { size = 64, svg.circle { radius = 30, fill = "#fff6e6", stroke = art.gold, strokeWidth = 3 },
                                  kit.art.suit(suit, { 32, 32 }, 38) })
end
picture("wlzb_guess_table", { size = { 1100, 640 },
  svg.rect { inset = 4, radius = 40, fill = kit.gradient "gold", shadow = { color = "#000000cc", blur = 14, y = 8 } },
  svg.rect { inset = 18, radius = 30, fill = svg.radial { "#1a8a5a", { 0.7, "#0a4a2a" }, "#04200e", at = { 0.5, 0.4 } } } })
-- The flower that opens on a free game's multiplier, four frames.
for k = 1, 4 do
  local shapes = { size = 160, svg.circle { radius = 20 + k * 12, fill = svg.radial { "#ffe0f0", "#ff6aa0", "#ff6aa000" } } }
  for p = 0, 5 do
    local a = math.rad(p * 60)
    table.insert(shapes, svg.ellipse { at = { 80 + math.sin(a) * (12 + k * 10), 80 - math.cos(a) * (12 + k * 10) },
                                       size = { 20 + k * 6, 34 + k * 8 }, fill = "#ff8ab8", rotate = p * 60 })
  end
  picture("wlzb_flower_" .. k, shapes)
end
-- The sparks of a winning dragon symbol, four frames.
for k = 1, 4 do
  picture("wlzb_spark_" .. k, { size = 200,
    svg.star { radius = 60 + k * 16, inner = 14 + k * 3, points = 8, rotate = k * 11, fill = svg.radial { "#ffffffd0", "#a0ffd000" } } })
end
picture("wlzb_dragon", { size = { 180, 180 }, svg.figure { "dragon", at = { 90, 90 }, size = 170, shadow = true } })
picture("wlzb_choice_back", art.plate(170, 56, "dark", 24))
picture("wlzb_choice_mark", art.plate(170, 56, "gold", 24))
