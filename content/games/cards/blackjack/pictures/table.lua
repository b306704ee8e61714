-- The blackjack table's own pictures.
local layout = require "games.cards.blackjack.layout"

local W, H = 1334, 750
local theme = kit.theme "emerald"
local gold = kit.gradient "gold"

-- y down from the top left, as SVG has it.
local function svgAt(point) return { W / 2 + point[1], H / 2 - point[2] } end

picture("image/blackjack/bg_blackjackDesk_1", {
  size = { W, H },
  svg.rect { fill = svg.radial { "#4a2a8a", { 0.6, "#2a1458" }, "#140830", at = { 0.5, 0.2 }, radius = 0.9 } },
  -- The rail and the felt: a wide half round table whose straight side is above the screen.
  svg.ellipse { at = { W / 2, 60 }, size = { 1480, 1180 }, fill = "#00000080", blur = 8, move = { 0, 10 } },
  svg.ellipse { at = { W / 2, 40 }, size = { 1460, 1150 },
                fill = svg.linear { "#a5652f", "#6e3817", "#3f1d0a" }, stroke = "#2a1205", strokeWidth = 3 },
  svg.ellipse { at = { W / 2, 40 }, size = { 1380, 1070 }, stroke = gold, strokeWidth = 4,
                fill = svg.radial { svg.mix(theme.base, theme.light, 0.35), { 0.7, theme.dark }, theme.deep,
                                    at = { 0.5, 0.25 }, radius = 0.7 } },
  svg.ellipse { at = { W / 2, 40 }, size = { 1350, 1040 }, fill = "none", stroke = "#ffe9a038", strokeWidth = 2 },
  -- The insurance line dips under the house rules printed in the middle, towards the player's hand.
  svg.path { "M330 190 Q667 520 1004 190", fill = "none", stroke = "#e9d9863a", strokeWidth = 3 },
  -- The shoe.
  svg.group { move = svgAt(layout.shoe), rotate = 28,
    svg.rect { at = { 6, 8 }, size = { 96, 132 }, radius = 10, fill = "#00000070", blur = 4 },
    svg.rect { at = { 0, 0 }, size = { 96, 132 }, radius = 10, fill = svg.linear { "#3a2a1a", "#1c120a" }, stroke = gold, strokeWidth = 3 },
    svg.rect { at = { 0, 4 }, size = { 78, 112 }, radius = 8, fill = svg.linear { "#e0463f", "#a0181e" },
               stroke = "#fff2d8", strokeWidth = 3 } },
})

picture("image/blackjack/frame_bj_mychips", { size = { 250, 52 }, slice = 26,
  svg.rect { inset = 2, radius = 24, fill = "#0b0620d9", stroke = gold, strokeWidth = 2 } })

picture("insure_circle", { size = 96,
  svg.circle { inset = 4, fill = "#00000030", stroke = "#ffe79a", strokeWidth = 3, dash = "8 6" } })

-- The point badges: a dark pill, a red one for a bust or a loss, a green one for a win.
local function pill(fill, stroke)
  return { size = { 72, 36 }, slice = 18,
    svg.rect { inset = 2, radius = 16, fill = fill, stroke = stroke, strokeWidth = 2, shadow = true } }
end
picture("frame_point_1", pill("#0d2616f0", "#f6d66a"))
picture("frame_point_2", pill("#7a1020f0", "#ff9a9a"))
picture("frame_point_3", pill("#0f6a2cf0", "#b6ffb0"))

local function result(words, fill)
  return { size = { 120, 48 },
    svg.rect { inset = 3, radius = 22, fill = fill, stroke = "#fff6d8", strokeWidth = 2.5, shadow = true },
    svg.text { words, at = { 60, 33 }, size = 24, fill = "#ffffff", weight = "bold", fit = 104, outline = "#00000080" } }
end
local RESULTS = {
  { "push", text("PUSH", "平局"), svg.linear { "#9aa6c8", "#566186" } },
  { "win", text("WIN", "赢"), svg.linear { "#ffd54a", "#e08a10" } },
  { "lose", text("LOSE", "输"), svg.linear { "#8a8a9a", "#40404e" } },
  { "bust", text("BUST", "爆牌"), svg.linear { "#ff6a5a", "#b8141e" } },
}
for _, shown in ipairs(RESULTS) do picture("ico_bj_" .. shown[1], result(shown[2], shown[3])) end
