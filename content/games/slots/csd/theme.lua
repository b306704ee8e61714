-- Csd's festive hall: the cells' size, where the reels and the line lights sit, and each symbol's figure
-- and plate by the server's symbol id (2 to 9 plain, 10 the scatter, 11 the gold wild, 12 the silver one).
local M = {}

M.CELL_W, M.CELL_H = 140, 124
M.SYMBOL = 118
M.REELS_AT = { 0, -30 }
M.LIGHT_X = 5 * M.CELL_W / 2 + 30

-- By symbol id: its picture's id, figure and plate.
M.symbols = {
  [2] = { picture = "13", figure = "person-with-crown", tile = "#b8141e" },
  [3] = { picture = "30", figure = "money-bag", tile = "#c98a0e" },
  [4] = { picture = "16", figure = "lion", tile = "#d05a10" },
  [5] = { picture = "27", figure = "rooster", tile = "#a0281c" },
  [6] = { picture = "23", figure = "tangerine", tile = "#2c8a3a" },
  [7] = { picture = "26", figure = "red-paper-lantern", tile = "#8c1a5a" },
  [8] = { picture = "25", figure = "firecracker", tile = "#5a2a9a" },
  [9] = { picture = "29", figure = "coin", tile = "#1f6aa8" },
  [10] = { picture = "10", figure = "red-envelope", tile = "#d81e2a", word = text("FREE", "免费") },
  [11] = { picture = "37", figure = "crown", tile = "#e0a400", word = text("WILD", "百搭") },
  [12] = { picture = "24", figure = "gem-stone", tile = "#8a98a8", word = text("WILD", "百搭") },
}

-- The rows' middles, top row first.
M.ROW_Y = { M.CELL_H, 0, -M.CELL_H }

-- Each line's light sits at its first column's row, moved so that the line's picture, laid by its edge
-- against the light, meets it: the lines that rise from their row (4, 6, 8) hang their pictures above it.
local PAYLINES = { { 1, 1, 1, 1, 1 }, { 0, 0, 0, 0, 0 }, { 2, 2, 2, 2, 2 }, { 0, 1, 2, 1, 0 }, { 2, 1, 0, 1, 2 },
                   { 0, 0, 1, 0, 0 }, { 2, 2, 1, 2, 2 }, { 1, 2, 2, 2, 1 }, { 1, 0, 0, 0, 1 } }
M.PAYLINES = PAYLINES
local LIGHT_Y = { 35, 135, -55, 165, -135, 195, -170, 70, -10 }

function M.light_y(line) return LIGHT_Y[line] end

-- Whether line `line` (1 to 9) is laid with its foot, rather than its head, against its light.
function M.rises(line) return line == 5 or line == 7 or line == 9 end

return M
