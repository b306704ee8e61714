-- The dragon-tiger table: a jade felt in an amber rail, its three areas, the dragon and the tiger beside their
-- cards, the banners, the record's results and the pictures of its roads.
local W, H = 1334, 750
local art = kit.art
local duel = require "games.cards.common.duel_art"
local gold = kit.gradient "gold"

-- Each kind of room has its ground: the common room's jade, the advanced room's deep emerald with a double
-- rail, any other room's teal; all in amber.
local RAIL = { "#d8902a", "#9a5a12", "#5a3006" }
duel.Ground("bg1", { felt = { "#1fa070", "#0d6444", "#05321f" }, rail = RAIL, floor = "#0b1a12", floor2 = "#06100b" })
duel.Ground("bg2", { felt = { "#17805c", "#0a4a34", "#03241a" }, rail = RAIL, floor = "#07120d", floor2 = "#06100b",
                     double = true })
duel.Ground("bg3", { felt = { "#1f8c8c", "#0d5656", "#052a2a" }, rail = RAIL, floor = "#0a1616", floor2 = "#06100b" })
picture("frameBg", { size = { W, H },
  svg.path { "M330 300 Q667 380 1004 300", fill = "none", stroke = "#f5c95a38", strokeWidth = 3 },
  svg.text { "DRAGON  ·  TIGER", at = { W / 2, 330 }, size = 22, fill = "#f5c95a4d", weight = "bold" } })

-- The areas: the dragon in jade, the tiger in amber, the tie between them.
local function area(name, fill, edge, words, figure)
  local w, h = 300, 250
  picture(name, { size = { w, h },
    svg.rect { at = { w / 2, h / 2 }, size = { w - 8, h - 8 }, radius = 24, fill = fill, stroke = edge, strokeWidth = 3 },
    svg.rect { at = { w / 2, h / 2 }, size = { w - 22, h - 22 }, radius = 18, fill = "none", stroke = "#ffffff1f", strokeWidth = 2 },
    svg.figure { figure, at = { w / 2, h * 0.55 }, size = 96, opacity = 0.16 },
    svg.text { words, at = { w / 2, 40 }, size = 30, fill = edge, weight = "bold" } })
end
area("area1", svg.radial { "#2ab07e", "#0a4a32", radius = 0.8 }, "#c8ffe4", "DRAGON  1:1", "dragon-face")
area("area2", svg.radial { "#e8a23a", "#7a4206", radius = 0.8 }, "#ffe6b0", "TIGER  1:1", "tiger-face")
area("area0", svg.radial { "#6a3a9a", "#2a0c4a", radius = 0.8 }, "#ffd75e", "TIE  8:1", "handshake")

picture("dragon", art.figure("dragon", 150))
picture("tiger", art.figure("tiger", 150))
local function banner(name, words)
  picture(name, { size = { 700, 110 },
    svg.rect { at = { 350, 55 }, size = { 680, 84 }, radius = 42, fill = svg.linear { "#06321ff0", "#0f6a44f0", "#06321ff0", angle = 90 },
               stroke = gold, strokeWidth = 3 },
    svg.text { words, at = { 350, 57 }, size = 46, fill = gold, weight = "bold", outline = "#021a0e", outlineWidth = 4 } })
end
banner("tip_start", "PLACE YOUR BETS")
banner("tip_over", "BETS ARE CLOSED")
picture("vs", { size = 140,
  svg.circle { inset = 6, fill = svg.radial { "#ffe08a", "#d88a1a", "#5a3006" }, stroke = "#ffffff", strokeWidth = 4 },
  svg.text { "VS", at = { 70, 74 }, size = 58, fill = "#ffffff", weight = "bold", outline = "#5a3006", outlineWidth = 4 } })

-- The record: 1 the dragon in jade, 2 the tiger in amber, 0 the tie in violet.
local DRAGON = { fill = svg.radial { "#3ad89a", "#0a6a44" }, edge = "#c8ffe4", ink = "#0f8a58", word = "D" }
local TIGER = { fill = svg.radial { "#ffc04a", "#b86a0a" }, edge = "#fff0c8", ink = "#d8820a", word = "T" }
local TIE = { fill = svg.radial { "#b07ae0", "#4a1a7a" }, edge = "#f0dcff", ink = "#7a3ab8", word = "=" }
for name, side in pairs { ludan_dragon = DRAGON, ludan_tiger = TIGER, ludan_he = TIE } do
  picture(name, { size = 30,
    svg.circle { inset = 2, fill = side.fill, stroke = side.edge, strokeWidth = 2 },
    svg.text { side.word, at = { 15, 16 }, size = 16, fill = "#ffffff", weight = "bold" } })
end
picture("tie_sign", { size = 9, svg.path { "M1.5 7.5 L7.5 1.5", stroke = "#1a9a4a", strokeWidth = 2 } })
duel.Record { prefix = "", sides = { DRAGON, TIGER }, tie = TIE, board = { "#0a2a1cf8", "#04140cf8" } }
