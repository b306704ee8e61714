-- The ground of the lobby, which start-up and the loading scene share, and the hall's emblem.
local gold = kit.gradient "gold"

picture("beijing_gaoqing", kit.art.background "violet")

picture("emblem", { size = { 760, 400 },
  svg.figure { "slot-machine", at = { 195, 190 }, size = 170, rotate = -14, shadow = true },
  svg.figure { "tropical-fish", at = { 570, 190 }, size = 170, rotate = 12, shadow = true },
  svg.figure { "game-die", at = { 92, 268 }, size = 96, rotate = -18, shadow = true },
  svg.figure { "gem-stone", at = { 672, 268 }, size = 96, rotate = 16, shadow = true },
  svg.figure { "crown", at = { 380, 138 }, size = 236, glow = { color = "#ffd860", blur = 12 } },
  svg.rect { at = { 380, 312 }, size = { 560, 124 }, radius = 62, stroke = gold, strokeWidth = 6, shadow = true,
             fill = svg.linear { "#6a35d0", "#34167a", "#1d0b4a" } },
  svg.rect { at = { 380, 282 }, size = { 500, 44 }, radius = 22, fill = svg.linear { "#ffffff38", "#ffffff00" } },
  svg.text { text("GAME HALL", "游戏大厅"), at = { 380, 312 }, size = 80, fill = gold, outline = "#230b4f", fit = 470 },
  svg.figure { "coin", at = { 106, 352 }, size = 64, rotate = -12, shadow = true },
  svg.figure { "coin", at = { 656, 352 }, size = 64, rotate = 12, shadow = true },
})
