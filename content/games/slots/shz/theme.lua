-- Shz's hall of heroes: the cells' size, where the reels and the line badges sit, and each symbol's figure,
-- plate and lettering by the server's symbol (1 to 3 the banners, 4 to 6 the heroes, 7 to 9 the weapons,
-- 10 the dragon wild).
local M = {}

M.CELL_W, M.CELL_H = 144, 126
M.SYMBOL = 120
M.REELS_AT = { 0, -22 }
M.BADGE_X = 5 * M.CELL_W / 2 + 30

M.symbols = {
  [1] = { figure = "scroll", tile = "#7a5a1a", word = text("MARSH", "水浒") },
  [2] = { figure = "japanese-castle", tile = "#9a1a1a", word = text("LOYALTY", "忠义") },
  [3] = { figure = "triangular-flag", tile = "#b8501a", word = text("JUSTICE", "替天") },
  [4] = { figure = "person-beard", tile = "#1f4f8a" },
  [5] = { figure = "ninja", tile = "#245f4a" },
  [6] = { figure = "oncoming-fist", tile = "#5a2f8a" },
  [7] = { figure = "kitchen-knife", tile = "#4a5560" },
  [8] = { figure = "dagger", tile = "#3a4a6a" },
  [9] = { figure = "axe", tile = "#6a3a2a" },
  [10] = { figure = "dragon", tile = "#0e7a5a", word = text("WILD", "百搭") },
}
-- The lit picture of symbol s is "images/0_" followed by s + 9, its grey one "images/0_" followed by s mod 10.
function M.lit(s) return "images/0_" .. (s + 9) end
function M.grey(s) return "images/0_" .. (s % 10) end

-- The rows' middles, top row first.
M.ROW_Y = { M.CELL_H, 0, -M.CELL_H }

M.PAYLINES = { { 1, 1, 1, 1, 1 }, { 0, 0, 0, 0, 0 }, { 2, 2, 2, 2, 2 }, { 0, 1, 2, 1, 0 }, { 2, 1, 0, 1, 2 },
               { 0, 0, 1, 0, 0 }, { 2, 2, 1, 2, 2 }, { 1, 2, 2, 2, 1 }, { 1, 0, 0, 0, 1 } }
-- Each line's badges sit level with its first and last cells, spread so that no two meet.
local BADGE_Y = { 0, 140, -140, 95, -95, 185, -185, -45, 45 }
function M.badge_y(line) return BADGE_Y[line] end
M.LINE_COLOURS = { "#ffd23a", "#ff5a3a", "#6aff6a", "#3ad2ff", "#ff7ae0", "#ffa030", "#a0ff3a", "#ff3a7a", "#c07aff" }

-- The marquee's ring: box n (1 to 24) and its symbol (0 an exit box), in running order from the top left.
M.RING = { 0, 6, 8, 2, 9, 7, 0, 4, 6, 8, 9, 3, 0, 5, 7, 9, 6, 4, 0, 5, 8, 9, 7, 3 }
M.RING_MULTIPLES = { [2] = 200, [3] = 100, [4] = 70, [5] = 50, [6] = 20, [7] = 10, [8] = 5, [9] = 2 }
M.BOX_W, M.BOX_H = 96, 76
-- A card of the dice game's history, and the room its word keeps from the card's edges.
M.CARD, M.CARD_MARGIN = { 66, 72 }, 10
function M.box_at(n)
  local k = n - 1
  if k < 8 then return { -350 + k * 100, 186 } end
  if k < 12 then return { 350, 186 - (k - 7) * 74.4 } end
  if k < 20 then return { 350 - (k - 12) * 100, -186 } end
  return { -350, -186 + (k - 19) * 74.4 }
end

-- The all-same figures: the kind of screen, its animation, its figure and its words.
M.ALL_SAME = {
  { code = 2, name = "zyt", symbol = 2 }, { code = 3, name = "ttxd", symbol = 3 },
  { code = 4, name = "songjiang", symbol = 4 }, { code = 5, name = "linchong", symbol = 5 }, { code = 6, name = "lzs", symbol = 6 },
  { code = 7, name = "dadao", symbol = 7 }, { code = 8, name = "cq", symbol = 8 }, { code = 9, name = "futou", symbol = 9 },
  { code = 10, name = "qinglong", symbol = 10 }, { code = 11, name = "tiejian", symbols = { 4, 5, 6 } },
  { code = 12, name = "wuqi", symbols = { 7, 8, 9 } }, { code = 0, name = "quanpan", symbol = 1 },
}

return M
