-- The red-black table: an ebony ground under a scarlet felt in a gilded rail, its three areas, the hand types'
-- badges, the two figures, the banners, and the pictures of the record's strips and roads.
local W, H = 1334, 750
local art = kit.art
local duel = require "games.cards.common.duel_art"
local gold = kit.gradient "gold"
local EBONY = "#16090c"

-- Each kind of room has its ground: the common room's scarlet felt, the advanced room's deep wine with a
-- double rail, any other room's garnet; all in ebony.
local RAIL = { "#3a2a24", "#1c1210", "#0c0706" }
duel.Ground("image/hhdz/bg1.jpg", { felt = { "#c4182c", "#8a0c19", "#43050c" }, rail = RAIL, floor = "#1d0b0f", floor2 = EBONY })
duel.Ground("image/hhdz/bg2.jpg", { felt = { "#8e1233", "#5a0820", "#2a0410" }, rail = RAIL, floor = "#120609", floor2 = EBONY,
                                    double = true })
duel.Ground("image/hhdz/bg3.jpg", { felt = { "#b0283a", "#6e1420", "#360810" }, rail = RAIL, floor = "#180a0d", floor2 = EBONY })
-- The frame's print: an arc over the areas and what the table is.
picture("image/hhdz/frameBg", { size = { W, H },
  svg.path { "M330 300 Q667 380 1004 300", fill = "none", stroke = "#f5c95a38", strokeWidth = 3 },
  svg.text { text("RED  ·  BLACK", "红  ·  黑"), at = { W / 2, 330 }, size = 22, fill = "#f5c95a4d", weight = "bold" } })

-- The areas: black on ebony, red on scarlet, the lucky area between them in gold.
local function area(name, fill, edge, words, suits, size)
  local w, h = size[1], size[2]
  picture("image/hhdz/" .. name, { size = size,
    svg.rect { at = { w / 2, h / 2 }, size = { w - 8, h - 8 }, radius = 24, fill = fill, stroke = edge, strokeWidth = 3 },
    svg.rect { at = { w / 2, h / 2 }, size = { w - 22, h - 22 }, radius = 18, fill = "none", stroke = "#ffffff1f", strokeWidth = 2 },
    svg.text { suits, at = { w / 2, h * 0.56 }, size = 92, fill = "#ffffff12" },
    svg.text { words, at = { w / 2, 40 }, size = 30, fill = edge, weight = "bold" } })
end
area("area1", svg.radial { "#3a3438", "#141012", radius = 0.8 }, "#d8dce6", text("BLACK  1:1", "黑  1:1"), "♠ ♣", { 300, 250 })
area("area2", svg.radial { "#d62a3c", "#7a0a16", radius = 0.8 }, "#ffd0c0", text("RED  1:1", "红  1:1"), "♥ ♦", { 300, 250 })
area("area0", svg.radial { "#5a3a10", "#2a1604", radius = 0.8 }, "#ffd75e", text("LUCKY", "幸运一击"), "★", { 300, 250 })

-- The hand types, as the table names them.
local TYPES = { text("High Card", "散牌"), text("Pair", "对子"), text("Straight", "顺子"), text("Flush", "金花"),
                text("Straight Flush", "顺金"), text("Three of a Kind", "豹子") }
for type, words in ipairs(TYPES) do
  picture("image/hhdz/hjk_font_" .. type .. ".png", { size = { 220, 48 },
    svg.rect { inset = 2, radius = 24, fill = "#1a0306d9", stroke = type >= 3 and gold or "#f5c95a88", strokeWidth = 2 },
    svg.text { words, at = { 110, 25 }, size = 26, fill = type >= 3 and gold or "#ffe6b0", weight = "bold", fit = 200,
               outline = "#2a0309", outlineWidth = 3 } })
end

-- The figures beside the hands, and the round's banners.
picture("image/hhdz/man", art.figure("man-in-tuxedo", 150))
picture("image/hhdz/woman", art.figure("woman-dancing", 150))
local function banner(name, words)
  picture("image/hhdz/" .. name, { size = { 700, 110 },
    svg.rect { at = { 350, 55 }, size = { 680, 84 }, radius = 42, fill = svg.linear { "#2a0309f0", "#6a0a16f0", "#2a0309f0", angle = 90 },
               stroke = gold, strokeWidth = 3 },
    svg.text { words, at = { 350, 57 }, size = 46, fill = gold, weight = "bold", outline = "#1a0204", outlineWidth = 4 } })
end
banner("tip_start", text("PLACE YOUR BETS", "请下注"))
banner("tip_over", text("BETS ARE CLOSED", "停止下注"))
picture("image/hhdz/vs", { size = 140,
  svg.circle { inset = 6, fill = svg.radial { "#ffe08a", "#c8301a", "#5a0608" }, stroke = "#ffffff", strokeWidth = 4 },
  svg.text { "VS", sign = true, at = { 70, 74 }, size = 58, fill = "#ffffff", weight = "bold", outline = "#5a0608", outlineWidth = 4 } })

-- The record: 1 is black, 2 red, on the strips, the bead road and the four roads.
duel.Record {
  prefix = "image/hhdz/",
  sides = { { fill = svg.radial { "#5a5a64", "#101014" }, edge = "#d8dce6", ink = "#2a2a30", word = text("B", "黑") },
            { fill = svg.radial { "#ff5a5a", "#a00a18" }, edge = "#ffd0c0", ink = "#e01a2a", word = text("R", "红") } },
  board = { "#2a0a0ef8", "#12060af8" },
}
