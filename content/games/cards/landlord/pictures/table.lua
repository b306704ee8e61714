-- The landlord table's own pictures: the felt, the cards, the seats' marks, the bars' captions and the
-- settlement's grounds, in crimson and gold.
local W, H = 1334, 750
local theme = kit.theme "ruby"
local gold = kit.gradient "gold"

picture("doudizhu_bg-2", {
  size = { W, H },
  svg.rect { fill = svg.radial { "#5a1a3a", { 0.6, "#30102a" }, "#14061a", at = { 0.5, 0.3 }, radius = 0.95 } },
  -- A wide oval table, its rail and its felt.
  svg.ellipse { at = { W / 2, H / 2 + 30 }, size = { 1300, 660 }, fill = "#00000090", blur = 10, move = { 0, 12 } },
  svg.ellipse { at = { W / 2, H / 2 + 20 }, size = { 1280, 640 },
                fill = svg.linear { "#a5652f", "#6e3817", "#3f1d0a" }, stroke = "#2a1205", strokeWidth = 3 },
  svg.ellipse { at = { W / 2, H / 2 + 20 }, size = { 1200, 560 }, stroke = gold, strokeWidth = 4,
                fill = svg.radial { svg.mix(theme.base, theme.light, 0.3), { 0.7, theme.dark }, theme.deep,
                                    at = { 0.5, 0.35 }, radius = 0.7 } },
  svg.ellipse { at = { W / 2, H / 2 + 20 }, size = { 1170, 530 }, fill = "none", stroke = "#ffe9a038", strokeWidth = 2 },
  -- The three seats' places, faint on the felt, and a lattice of lucky knots in the middle.
  svg.circle { at = { W / 2, H / 2 - 10 }, radius = 120, fill = "none", stroke = "#ffd98a26", strokeWidth = 3, dash = "10 8" },
  svg.figure { "crown", at = { W / 2, H / 2 - 10 }, size = 120, opacity = 0.12 },
})

-- The 54 faces, by card id, and the back.
for suit = 1, 4 do
  for value = 1, 13 do picture("LandlordPoker" .. (suit * 100 + value), kit.art.card((suit - 1) * 13 + value)) end
end
picture("LandlordPoker501", kit.art.card(53))
picture("LandlordPoker502", kit.art.card(54))
picture("poker_bk", kit.art.card_back "ruby")

-- A status badge: the words in the player's language.
local function badge(words, fill)
  return { size = { 170, 76 },
    svg.rect { inset = 3, radius = 20, fill = fill, stroke = gold, strokeWidth = 3, shadow = true },
    svg.text { words, at = { 85, 40 }, size = 32, fill = "#ffffff", weight = "bold", fit = 150, outline = "#00000088" } }
end
picture("buyao_0", badge(text("PASS", "不要"), svg.linear { "#8a8aa0", "#4a4a60" }))
picture("callfen0", badge(text("NO BID", "不叫"), svg.linear { "#8a8aa0", "#4a4a60" }))
for points = 1, 3 do
  picture("callfen" .. points, badge(text(points .. (points == 1 and " POINT" or " POINTS"), points .. " 分"),
                                     svg.linear { "#ff8a5a", "#c8302a" }))
end
picture("double", badge(text("DOUBLE", "加倍"), svg.linear { "#ffd54a", "#e08a10" }))
picture("nodouble", badge(text("NO DOUBLE", "不加倍"), svg.linear { "#8a8aa0", "#4a4a60" }))

local function mark(figure, fill)
  return { size = 56,
    svg.circle { inset = 2, fill = fill, stroke = gold, strokeWidth = 3, shadow = true },
    svg.figure { figure, size = 36 } }
end
picture("landlordIcon", mark("crown", svg.linear { "#ff6a5a", "#9a1020" }))
picture("farmerIcon", mark("ear-of-corn", svg.linear { "#7ad07a", "#1e6a30" }))

-- The settlement's grounds.
local function ground(top, bottom, rim)
  return { size = { 780, 500 }, slice = 60,
    svg.rect { inset = 6, radius = 36, fill = svg.linear { top, bottom }, stroke = rim, strokeWidth = 5, shadow = true },
    svg.rect { inset = 20, radius = 24, fill = "none", stroke = "#ffffff30", strokeWidth = 2 } }
end
picture("winbg", ground("#8a1e3a", "#3a0818", gold))
picture("losebg", ground("#3c3650", "#16121f", "#a8a2c0"))

-- The effects' banners.
local function banner(words, figure, colour)
  return { size = { 460, 170 },
    svg.rect { at = { 230, 95 }, size = { 440, 104 }, radius = 52, fill = svg.linear { svg.lighten(colour, 0.2), colour },
               stroke = gold, strokeWidth = 4, glow = colour },
    svg.figure { figure, at = { 70, 90 }, size = 110 },
    svg.text { words, at = { 270, 96 }, size = 50, fill = gold, weight = "bold", fit = 280, outline = "#3a0a00",
               outlineWidth = 4 } }
end
picture("fx_straight", banner(text("STRAIGHT", "顺子"), "sparkles", "#c8302a"))
picture("fx_pairs", banner(text("PAIRS IN A ROW", "连对"), "two-hearts", "#a82a80"))
picture("fx_plane", banner(text("PLANE", "飞机"), "airplane", "#1a6ac8"))
picture("fx_bomb", banner(text("BOMB", "炸弹"), "bomb", "#d85a10"))
picture("fx_rocket", banner(text("ROCKET", "王炸"), "rocket", "#8a20c8"))
picture("fx_spring", banner(text("SPRING", "春天"), "cherry-blossom", "#2a9a50"))
picture("fx_win", kit.art.lettering(text("WIN", "胜利"), { size = { 420, 110 }, finish = "gold" }))
picture("fx_lose", kit.art.lettering(text("LOSE", "失败"), { size = { 420, 110 }, finish = "silver" }))

picture("offline_mark", { size = 84,
  svg.circle { inset = 2, fill = "#0a0612b0" },
  svg.figure { "electric-plug", size = 44, at = { 42, 42 } } })
