-- The five-elements hall: ink on rice paper, a cabinet of dark wood bound in bronze, round symbols like
-- carved seals. Where the cells sit, each symbol's figure and colour, and the five elements, metal first.
local M = {}

M.CELL_W, M.CELL_H = 150, 128
M.SYMBOL = 118
M.REELS_AT = { 0, 8 }
M.BOX_X = 5 * M.CELL_W / 2 + 34
-- The bonus's element tip, and the frame that stands over its middle round the small columns; the tip's
-- words keep to its ends, this far from its edges and the frame's.
M.BONUS_TIP, M.BONUS_FRAME, M.TIP_MARGIN = { 800, 200 }, { 500, 220 }, 16

-- The rows' middles, top row first.
M.ROW_Y = { M.CELL_H, 0, -M.CELL_H }

-- The lines of the machine's table, by row from the top.
M.PAYLINES = { { 1, 1, 1, 1, 1 }, { 0, 0, 0, 0, 0 }, { 2, 2, 2, 2, 2 }, { 0, 1, 2, 1, 0 }, { 2, 1, 0, 1, 2 },
               { 0, 0, 1, 0, 0 }, { 2, 2, 1, 2, 2 }, { 1, 0, 0, 0, 1 }, { 1, 2, 2, 2, 1 } }
-- The number boxes of the lines, stacked beside the reels near the row each line starts on.
M.BOX_Y = { 0, 165, -165, 125, -125, 85, -85, 40, -40 }
M.LINE_COLOURS = { "#c8322a", "#2a6ab8", "#2f8a4a", "#b8862a", "#7a3aa8", "#d0602a", "#2a9a9a", "#a83a6a", "#5a7a2a" }

-- By symbol: its figure and its seal's colour. 9 is the wild, 10 to 14 the elements, 15 to 21 only fill the
-- all-same board.
M.symbols = {
  [1] = { figure = "dragon", colour = "#b8322a" },
  [2] = { figure = "tiger", colour = "#c47a1a" },
  [3] = { figure = "phoenix", colour = "#c8442a" },
  [4] = { figure = "red-paper-lantern", colour = "#a8283a" },
  [5] = { figure = "tropical-fish", colour = "#2a6aa8" },
  [6] = { figure = "lotus", colour = "#3a86a0" },
  [7] = { figure = "evergreen-tree", colour = "#3a7a3a" },
  [8] = { figure = "bell", colour = "#9a7a2a" },
  [9] = { figure = "yin-yang", colour = "#2a2a2a", word = text("WILD", "百搭") },
  [15] = { figure = "gem-stone", colour = "#5a4a8a" },
  [16] = { figure = "peach", colour = "#c86a6a" },
  [17] = { figure = "scroll", colour = "#8a6a3a" },
  [18] = { figure = "turtle", colour = "#4a7a5a" },
  [19] = { figure = "crescent-moon", colour = "#3a4a7a" },
  [20] = { figure = "mahjong-red-dragon", colour = "#7a3a3a" },
  [21] = { figure = "amphora", colour = "#8a5a3a" },
}

-- Element k (0 to 4) is symbol 14 − k.
M.elements = {
  { symbol = 14, han = "金", nature = "从革", word = "METAL", figure = "coin", colour = "#c9a227", light = "#fff2b0" },
  { symbol = 13, han = "木", nature = "曲直", word = "WOOD", figure = "wood", colour = "#3f8f3a", light = "#c8f0a0" },
  { symbol = 12, han = "水", nature = "润下", word = "WATER", figure = "droplet", colour = "#2a6fc0", light = "#b0e0ff" },
  { symbol = 11, han = "火", nature = "炎上", word = "FIRE", figure = "fire", colour = "#d0401e", light = "#ffd0a0" },
  { symbol = 10, han = "土", nature = "稼穑", word = "EARTH", figure = "rock", colour = "#9a6a2e", light = "#f0d8a8" },
}
for k, element in ipairs(M.elements) do M.symbols[element.symbol] = element end

-- The symbols that earn each element's all-same play.
M.specials = { { 8 }, { 7 }, { 5, 6 }, { 3, 4 }, { 1, 2 } }

M.INK, M.PAPER, M.BRONZE = "#1c1812", "#efe4c8", "#a8783a"

return M
