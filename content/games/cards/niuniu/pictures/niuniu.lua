-- The Niuniu table: a crimson felt in a wooden rail on a dark ground, its four areas, the badges of the
-- hands, the phase pictures and the balance's boards.
local W, H = 1334, 750
local gold = kit.gradient "gold"
local grounds = require "games.cards.common.banker_art"

-- Each kind of room has its ground: the common room's crimson, the advanced room's royal blue, any other
-- room's emerald; each in a wooden rail on a dark floor.
local GROUNDS = {
  { "#c01a32", "#7d0c1d", "#3d040d", "#4a1240" },
  { "#2a52b8", "#142c78", "#08143c", "#1a1a4a" },
  { "#1f9a5a", "#0d5c34", "#05301a", "#10302a" },
}
for number, ground in ipairs(GROUNDS) do
  grounds.Table("image/niuniu/bairenniuniu_bg" .. number, {
    svg.rect { fill = svg.radial { ground[4], { 0.6, "#1a0a1a" }, "#0a040a", at = { 0.5, 0.3 }, radius = 0.9 } },
    -- The rail and the felt: a long rounded table whose head lies under the top of the screen.
    svg.rect { at = { W / 2, 352 }, size = { 1310, 740 }, radius = 250, fill = "#00000080", blur = 8, move = { 0, 10 } },
    svg.rect { at = { W / 2, 340 }, size = { 1300, 720 }, radius = 240,
               fill = svg.linear { "#a5652f", "#6e3817", "#3f1d0a" }, stroke = "#2a1205", strokeWidth = 3 },
    svg.rect { at = { W / 2, 340 }, size = { 1240, 664 }, radius = 212, stroke = gold, strokeWidth = 4,
               fill = svg.radial { ground[1], { 0.6, ground[2] }, ground[3], at = { 0.5, 0.4 }, radius = 0.75 } },
    svg.rect { at = { W / 2, 340 }, size = { 1212, 636 }, radius = 198, fill = "none", stroke = "#ffe9a030", strokeWidth = 2 } })
end
-- The print on the felt: the arc under the banker's head of the table, and what the table pays. The
-- advanced room says so.
local PAYS = text("BULL PAYS UP TO 5 TIMES", "牛牛最高赔五倍")
local PRINTS = { PAYS, text("HIGH ROLLERS  ·  BULL PAYS UP TO 5 TIMES", "高级场  ·  牛牛最高赔五倍"), PAYS }
for number, words in ipairs(PRINTS) do
  picture("image/niuniu/bairenniuniu_fg" .. number, { size = { W, H },
    svg.path { "M300 210 Q667 300 1034 210", fill = "none", stroke = "#f5c95a40", strokeWidth = 3 },
    svg.text { words, at = { W / 2, 248 }, size = 20, fill = "#f5c95a55", weight = "bold" } })
end

-- Each area shows the suit it plays for.
local SUITS = { "♠", "♥", "♣", "♦" }
for number, suit in ipairs(SUITS) do
  picture("image/niuniu/area" .. number, { size = { 232, 250 },
    svg.rect { at = { 116, 125 }, size = { 224, 242 }, radius = 22, fill = svg.radial { "#ffffff10", "#00000055", radius = 0.8 },
               stroke = gold, strokeWidth = 3 },
    svg.rect { at = { 116, 125 }, size = { 212, 230 }, radius = 18, fill = "none", stroke = "#ffe9a026", strokeWidth = 2 },
    svg.text { suit, at = { 116, 168 }, size = 96, fill = "#ffffff14" } })
  -- The balance's row icon of the area.
  picture("image/niuniu/niuniu_bar_tubiao" .. number .. ".png", { size = { 92, 34 },
    svg.rect { inset = 1, radius = 17, fill = "#4a0711", stroke = gold, strokeWidth = 2 },
    svg.text { suit .. " " .. number, at = { 46, 18 }, size = 20, fill = "#ffe6b0", weight = "bold" } })
end

picture("image/niuniu/niuniu_bar_niudi3.png", { size = { 180, 54 },
  svg.text { text("BETTING", "下注中"), at = { 90, 27 }, size = 24, fill = gold } })
picture("image/niuniu/niuniu_bar_niudi2.png", { size = { 180, 54 },
  svg.text { text("SETTLING", "结算中"), at = { 90, 27 }, size = 24, fill = "#ffe6b0" } })

-- The balance's boards, won and lost.
local function board(name, top, bottom, stroke)
  picture("image/niuniu/" .. name, { size = { 620, 390 },
    svg.rect { inset = 4, radius = 30, fill = svg.linear { top, bottom }, stroke = stroke, strokeWidth = 4 },
    svg.rect { inset = 14, radius = 22, fill = "none", stroke = "#ffffff22", strokeWidth = 2 } })
end
board("niuniu_bar_yingdiban.png", "#5a0a16f4", "#2a0309f4", gold)
board("niuniu_bar_shudiban.png", "#1e2440f4", "#0c0f20f4", "#8fa4d8")

-- The badges: a bull with its points in two pictures, every other hand in one.
local function badge(name, words, color, width)
  width = width or 100
  picture("image/niuniu/" .. name .. ".png", { size = { width, 44 },
    svg.text { words, at = { width / 2, 23 }, size = 28, fill = color or gold, weight = "bold", fit = width - 6,
               outline = "#2a0309", outlineWidth = 3 } })
end
badge("niuniu_font0", text("No Bull", "没牛"), "#d8d0c8", 150)
badge("niuniu_font10", text("Bull", "牛"))
for points = 1, 9 do badge("niuniu_font" .. points, tostring(points)) end
badge("niuniu_shunzi", text("Straight", "顺子"), nil, 150)
badge("niuniu_fontwuhua", text("Five Faces", "五花牛"), nil, 150)
badge("niuniu_tonghua", text("Flush", "同花"), nil, 150)
badge("niuniu_hulu", text("Full House", "葫芦"), nil, 150)
badge("niuniu_fontzhadan", text("Four of a Kind", "炸弹"), nil, 150)
badge("niuniu_wuxiaoniu", text("Five Small", "五小牛"), nil, 150)

-- The record: a won area (2) in gold, a lost one (3) in blue, on the strip and on the panel.
local function result(name, size, fill, words)
  picture("image/niuniu/" .. name, { size = size,
    svg.circle { inset = 2, fill = fill, stroke = "#ffffffaa", strokeWidth = 2 },
    words and svg.text { words, at = { size / 2, size / 2 + 1 }, size = size * 0.5, fill = "#ffffff", weight = "bold" } or nil })
end
result("niu_Trand_small_2.png", 18, svg.radial { "#ffe08a", "#c88a1a" })
result("niu_Trand_small_3.png", 18, svg.radial { "#9ad0ff", "#2a5ab8" })
result("niu_Trand2.png", 38, svg.radial { "#ffe08a", "#c88a1a" }, text("W", "赢"))
result("niu_Trand3.png", 38, svg.radial { "#9ad0ff", "#2a5ab8" }, text("L", "输"))
picture("image/niuniu/niu_circle_normal.png", { size = 20, svg.circle { radius = 5, fill = "#ffe6b055" } })
picture("image/niuniu/niu_circle_cur.png", { size = 20,
  svg.circle { radius = 8, fill = "#7cf08a", stroke = "#ffffff", strokeWidth = 2 } })
