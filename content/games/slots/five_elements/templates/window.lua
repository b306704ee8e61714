-- The five-elements window: rice paper and ink mountains, the wooden cabinet with its five columns, the nine
-- lines between their number boxes, the elements bonus over the reels with its gold all-same board, and the
-- engine's seats, bar and pager.
local machine = require "games.slots.common.machine"
local theme = require "games.slots.five_elements.theme"

local W, H, S = theme.CELL_W, theme.CELL_H, theme.SYMBOL
local CABINET = { 5 * W + 120, 3 * H + 70 }

-- A column of three cells, each a picture that the column swaps.
local function column(c)
  local cells = {}
  for r = 1, 3 do
    table.insert(cells, node { name = "Cell" .. r, at = { 0, theme.ROW_Y[r] },
      kit.Image { "FSZRes/Ele" .. ((c * 3 + r) % 8 + 1), name = "Image", bind = "symbols[]", size = S } })
  end
  return node { name = "Column" .. c, script = "SlotLinePanel", bind = "slotPanel[]", at = { (c - 3) * W, 0 }, cells }
end

-- A line's number boxes, left and right, each lit from code; the frame marks nothing on this machine.
local function box(n)
  local y = theme.BOX_Y[n]
  return node { name = "Box" .. n, script = "ShzMaryBox", bind = "numBox[]", at = { 0, y },
    kit.Image { "fsz_box_" .. n, name = "LeftOff", bind = "textureOff", size = { 44, 36 }, at = { -theme.BOX_X, 0 } },
    kit.Image { "fsz_box_" .. n, name = "RightOff", size = { 44, 36 }, at = { theme.BOX_X, 0 } },
    kit.Image { "fsz_box_on_" .. n, name = "LeftOn", bind = "textureLeftOn", size = { 44, 36 }, at = { -theme.BOX_X, 0 }, active = false },
    kit.Image { "fsz_box_on_" .. n, name = "RightOn", bind = "textureRightOn", size = { 44, 36 }, at = { theme.BOX_X, 0 }, active = false },
    kit.Image { "fsz_box_frame", name = "Kuang", size = { 54, 46 }, at = { -theme.BOX_X, 0 }, active = false } }
end

local function reels()
  local columns, lines, boxes = {}, {}, {}
  for c = 1, 5 do table.insert(columns, column(c)) end
  for n = 1, 9 do
    table.insert(lines, kit.Image { "fsz_line_" .. n, name = "Line" .. n, bind = "lines[]", size = { 2 * theme.BOX_X, 3 * H + 2 * 40 },
                                    active = false })
    table.insert(boxes, box(n))
  end
  return node { name = "Reels", script = "ColumnLines", bind = "lineShow",
                fields = { frameBundle = "slotsres", framePath = "FSZRes/prefab/ziKuang", greysOthers = false },
    node { name = "Normal", bind = "normalPanel",
      node { name = "Columns", Panel { clip = true, clipSize = { 5 * W, 3 * H }, depth = 1 }, columns },
      node { name = "Lines", Panel { depth = 2 }, lines },
      node { name = "Boxes", boxes } } }
end

-- The bonus: the five titles above, the element's tip and frame, the three small columns, and the gold
-- board that plays an all-same.
local function titles()
  local list = {}
  for k, element in ipairs(theme.elements) do
    table.insert(list, node { name = "Title" .. (k - 1), at = { (k - 3) * 150, 130 },
      kit.Image { "fsz_title_" .. (k - 1), name = "Dark", size = 104 },
      kit.Image { "fsz_title_lit_" .. (k - 1), name = "Lit", bind = "lightTitle[]", size = 104, active = false,
                  kit.Pulse { scale = 1.06, seconds = 0.6 } },
      kit.Text { text(element.word, element.nature), name = "Word", style = "outlined", fontSize = 18, width = 120, at = { 0, -62 },
                 color = "gold" } })
  end
  return node { name = "Titles", list }
end

local function small_columns()
  local list = {}
  for i = 1, 3 do
    table.insert(list, kit.Image { "FSZRes/Ele" .. i, name = "Column" .. i, bind = "symbols[]", size = 120, at = { (i - 2) * 140, 0 } })
  end
  return list
end

local function gold_board()
  local cells = {}
  for k = 0, 14 do
    local c, r = k % 5, k // 5
    table.insert(cells, kit.Image { "FSZRes/Ele" .. (k % 21 + 1), name = "Cell" .. k, bind = "symbols[]", size = S,
                                    at = { (c - 2) * W, theme.ROW_Y[r + 1] } })
  end
  return node { name = "AllSame", script = "SpeciallSlotPanel", bind = "speciallPanel", active = false,
    kit.Image { "fsz_gold_board", name = "Board", size = { 5 * W + 60, 3 * H + 60 } },
    node { name = "Cells", cells },
    -- The board's title stands on a plaque of its own over the crest's, within its dark band.
    node { name = "Crest", at = { 0, CABINET[2] / 2 + 10 },
      kit.Image { "fsz_crest", name = "Plaque", size = { 420, 70 } },
      kit.Text { text("ALL THE SAME!", "全盘同辉"), name = "Title", style = "display", fontSize = 44, width = 300, color = "gold",
                 outline = "#3a1a06" } } }
end

local function bonus()
  return node { name = "Bonus", script = "FiveElementsPanel", bind = "fePanel", active = false, Panel { depth = 8 },
    kit.Image { "fsz_bonus_back", name = "Back", size = { 860, 460 }, at = { 0, -22 } },
    titles(),
    node { name = "Frame", at = { 0, -70 },
      kit.Image { "FSZRes/smallgame/FEBG_0", name = "Tip", bind = "tipTex", size = theme.BONUS_TIP },
      kit.Image { "FSZRes/smallgame/FEFrame_0", name = "Border", bind = "frameTex", size = theme.BONUS_FRAME } },
    node { name = "Roll", at = { 0, -70 },
      kit.Image { "fsz_roll_window", name = "Window", size = { 440, 160 } },
      small_columns(),
      kit.Text { text("ONE SPIN FOR EACH ELEMENT", "每个五行各转一次"), name = "Hint", style = "caption", fontSize = 20,
                 width = 500, at = { 0, -122 }, color = "#3a2616" } },
    gold_board() }
end

template("ziKuang", kit.Image { "fsz_cell_frame", name = "Frame", size = { W, H }, kit.Blink { alpha = 0.55, seconds = 0.4 } })

window("FszWindow", kit.Screen { script = "FszWindow", background = false,
  kit.Image { "fsz_bg", name = "Bg", bind = "bg", size = { 1334, 750 }, Anchor { stretch = "Cover" } },
  node { name = "Machine", at = theme.REELS_AT,
    kit.Image { "fsz_cabinet", name = "Cabinet", size = CABINET },
    node { name = "Crest", at = { 0, CABINET[2] / 2 + 10 },
      kit.Image { "fsz_crest", name = "Plaque", size = { 420, 70 } },
      kit.Text { text("FIVE ELEMENTS", "五行聚宝"), name = "Name", style = "display", fontSize = 32, width = 340, color = "gold",
                 outline = "#2e1a0e" } },
    reels(),
    kit.Image { "fsz_spin_glow", name = "Spinning", bind = "closeEffectLine", size = CABINET, active = false,
                kit.Blink { alpha = 0.5, seconds = 0.5 } },
    node { name = "Choice", bind = "choicePanel", active = false,
      kit.Number { name = "winNum", bind = "choiceWinTxt", style = "win", fontSize = 60, width = 400 } },
    bonus() },
  machine.seats(),
  machine.top(),
  machine.controls(),
  machine.pager(),
})
