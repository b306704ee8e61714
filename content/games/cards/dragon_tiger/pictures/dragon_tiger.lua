-- The dragon-tiger table: a lacquered hall table, half jade and half amber, its three areas, the dragon and the
-- tiger beside their cards, the banners, the record's results and the pictures of its roads.
local W, H = 1334, 750
local art = kit.art
local duel = require "games.cards.common.duel_art"
local grounds = require "games.cards.common.banker_art"
local gold = kit.gradient "gold"

-- The table of the dragon and the tiger: a lacquered hall table with cut corners, its left half the dragon's
-- jade, its right half the tiger's amber, met under a gold seam; each kind of room has its own lacquer.
local function octagon(x, y, w, h, cut)
  return ("M%d %d H%d L%d %d V%d L%d %d H%d L%d %d V%d Z"):format(x + cut, y, x + w - cut, x + w, y + cut,
    y + h - cut, x + w - cut, y + h, x + cut, x, y + h - cut, y + cut)
end
local function table_ground(name, lacquer, double)
  grounds.Table(name, {
    svg.rect { fill = svg.radial { lacquer[1], lacquer[2], "#050203", at = { 0.5, 0.3 }, radius = 0.9 } },
    svg.path { octagon(14, 18, W - 28, H - 40, 120), fill = "#00000080", blur = 8, move = { 0, 10 } },
    svg.path { octagon(14, 10, W - 28, H - 40, 120), fill = svg.linear { "#f0c060", "#a86a14", "#5a3006" },
               stroke = "#000000", strokeWidth = 3 },
    svg.path { octagon(44, 36, W - 88, H - 92, 100), stroke = gold, strokeWidth = 4,
               fill = svg.linear { "#0e7a52", { 0.49, "#07442e" }, { 0.51, "#8a4e0a" }, "#c07816", angle = 90 } },
    svg.path { "M667 36 V694", stroke = "#f5c95a66", strokeWidth = 3 },
    double and svg.path { octagon(60, 52, W - 120, H - 124, 90), fill = "none", stroke = gold,
                          strokeWidth = 2 } or nil,
    svg.path { octagon(70, 62, W - 140, H - 144, 86), fill = "none", stroke = "#ffe9a024", strokeWidth = 2 } })
end
table_ground("bg1", { "#3a1410", "#1a0806" })
table_ground("bg2", { "#2a0c1a", "#12040a" }, true)
table_ground("bg3", { "#10202a", "#060c12" })
-- The print over the felt, which keeps its shape at every shape of screen: the dragon's clouds, the tiger's
-- stripes, the arc over the areas and what the table is.
local clouds, stripes = {}, {}
for i, spot in ipairs { { 210, 170 }, { 330, 520 }, { 120, 420 }, { 470, 250 } } do
  clouds[i] = svg.group {
    svg.circle { at = spot, size = 64, fill = "none", stroke = "#bfffe41c", strokeWidth = 4 },
    svg.circle { at = { spot[1] + 38, spot[2] + 6 }, size = 48, fill = "none", stroke = "#bfffe41c", strokeWidth = 4 },
    svg.circle { at = { spot[1] - 34, spot[2] + 10 }, size = 40, fill = "none", stroke = "#bfffe41c", strokeWidth = 4 } }
end
for i = 1, 7 do
  local x = 760 + i * 70
  stripes[i] = svg.path { ("M%d 80 Q%d 340 %d 640"):format(x, x + 40, x - 10), fill = "none", stroke = "#2a10001c",
                          strokeWidth = 16 }
end
picture("frameBg", { size = { W, H },
  svg.group(clouds),
  svg.group(stripes),
  svg.path { "M330 300 Q667 380 1004 300", fill = "none", stroke = "#f5c95a38", strokeWidth = 3 },
  svg.text { text("DRAGON  ·  TIGER", "龙  ·  虎"), at = { W / 2, 330 }, size = 22, fill = "#f5c95a4d", weight = "bold" } })

-- The areas: the dragon's jade panel and the tiger's amber one, cut at the corners like the table, each with its
-- beast, and the tie between them as a round seal.
local function side(name, fill, edge, words, figure)
  local w, h = 320, 270
  picture(name, { size = { w, h },
    svg.path { ("M28 4 H%d L%d 28 V%d L%d %d H28 L4 %d V28 Z"):format(w - 28, w - 4, h - 28, w - 28, h - 4, h - 28),
               fill = fill, stroke = edge, strokeWidth = 3 },
    svg.path { ("M34 16 H%d L%d 34 V%d L%d %d H34 L16 %d V34 Z"):format(w - 34, w - 16, h - 34, w - 34, h - 16, h - 34),
               fill = "none", stroke = "#ffffff24", strokeWidth = 2 },
    svg.figure { figure, at = { w / 2, h * 0.56 }, size = 150, opacity = 0.3 },
    svg.text { words, at = { w / 2, 42 }, size = 30, fill = edge, weight = "bold", outline = "#00000066", outlineWidth = 2 } })
end
side("area1", svg.radial { "#2ab07e", "#0a4a32", radius = 0.8 }, "#c8ffe4", text("DRAGON  1:1", "龙  1:1"), "dragon-face")
side("area2", svg.radial { "#f0b04a", "#7a4206", radius = 0.8 }, "#ffe6b0", text("TIGER  1:1", "虎  1:1"), "tiger-face")
picture("area0", { size = { 300, 210 },
  svg.ellipse { at = { 150, 105 }, size = { 292, 202 }, fill = svg.radial { "#8a4ac0", "#2a0c4a", radius = 0.8 },
                stroke = "#ffd75e", strokeWidth = 4 },
  svg.ellipse { at = { 150, 105 }, size = { 262, 174 }, fill = "none", stroke = "#ffd75e55", strokeWidth = 2, dash = "6 6" },
  svg.figure { "handshake", at = { 150, 112 }, size = 84, opacity = 0.22 },
  svg.text { text("TIE  8:1", "和  8:1"), at = { 150, 46 }, size = 28, fill = "#ffd75e", weight = "bold" } })

picture("dragon", art.figure("dragon", 150))
picture("tiger", art.figure("tiger", 150))
local function banner(name, words)
  picture(name, { size = { 700, 110 },
    svg.rect { at = { 350, 55 }, size = { 680, 84 }, radius = 42, fill = svg.linear { "#06321ff0", "#0f6a44f0", "#06321ff0", angle = 90 },
               stroke = gold, strokeWidth = 3 },
    svg.text { words, at = { 350, 57 }, size = 46, fill = gold, weight = "bold", outline = "#021a0e", outlineWidth = 4 } })
end
banner("tip_start", text("PLACE YOUR BETS", "请下注"))
banner("tip_over", text("BETS ARE CLOSED", "停止下注"))
picture("vs", { size = 140,
  svg.circle { inset = 6, fill = svg.radial { "#ffe08a", "#d88a1a", "#5a3006" }, stroke = "#ffffff", strokeWidth = 4 },
  svg.text { "VS", sign = true, at = { 70, 74 }, size = 58, fill = "#ffffff", weight = "bold", outline = "#5a3006", outlineWidth = 4 } })

-- The record: 1 the dragon in jade, 2 the tiger in amber, 0 the tie in violet.
local DRAGON = { fill = svg.radial { "#3ad89a", "#0a6a44" }, edge = "#c8ffe4", ink = "#0f8a58", word = text("D", "龙") }
local TIGER = { fill = svg.radial { "#ffc04a", "#b86a0a" }, edge = "#fff0c8", ink = "#d8820a", word = text("T", "虎") }
local TIE = { fill = svg.radial { "#b07ae0", "#4a1a7a" }, edge = "#f0dcff", ink = "#7a3ab8", word = text("=", "和") }
for name, side in pairs { ludan_dragon = DRAGON, ludan_tiger = TIGER, ludan_he = TIE } do
  picture(name, { size = 30,
    svg.circle { inset = 2, fill = side.fill, stroke = side.edge, strokeWidth = 2 },
    svg.text { side.word, at = { 15, 16 }, size = 16, fill = "#ffffff", weight = "bold" } })
end
picture("tie_sign", { size = 9, svg.path { "M1.5 7.5 L7.5 1.5", stroke = "#1a9a4a", strokeWidth = 2 } })
duel.Record { prefix = "", sides = { DRAGON, TIGER }, tie = TIE, board = { "#0a2a1cf8", "#04140cf8" } }
