-- Csd's window: the sky, the cabinet with its fifteen cells and nine line lights, the player layer (the
-- cells' flickers, the tap that skips a show, the big win number), the machine's controls, and the templates
-- of its effects, which code copies.
local machine = require "games.slots.common.machine"
local theme = require "games.slots.csd.theme"

local W, H, S = theme.CELL_W, theme.CELL_H, theme.SYMBOL
local CABINET = { 5 * W + 140, 3 * H + 70 }

local function picture_of(id) return "Art/GameView_Plist_GameView_Plist_" .. theme.symbols[id].picture .. ".png" end

-- A cell: its symbol, its strip while it spins, its dimming cover.
local function cell(column, row)
  return node { name = "Cell" .. row, at = { 0, theme.ROW_Y[row] },
    kit.Image { picture_of(((column + row) % 8) + 2), name = "Image", size = S },
    node { name = "Mask", active = false,
      kit.Image { "Art/GameView_Plist_GameView_Plist_6.png", name = "Image", size = { W, H } },
      kit.Image { "Art/GameView_Plist_GameView_Plist_6.png", name = "Image2", size = { W, H }, active = false } },
    kit.Image { "csd_dim", name = "MaskImg", size = { W, H }, active = false } }
end

local function columns()
  local list = {}
  for c = 1, 5 do
    local cells = {}
    for r = 1, 3 do table.insert(cells, cell(c, r)) end
    table.insert(list, node { name = "Column" .. c, at = { (c - 3) * W, 0 }, cells })
  end
  return node { name = "columns", list }
end

local function lights()
  local list = {}
  for n = 1, 9 do
    local y = theme.light_y(n)
    table.insert(list, kit.Image { "csd_light_" .. n, name = "Left" .. n, bind = "lLights[]", size = { 38, 28 },
                                   at = { -theme.LIGHT_X, y } })
  end
  for n = 1, 9 do
    local y = theme.light_y(n)
    table.insert(list, kit.Image { "csd_light_" .. n, name = "Right" .. n, bind = "rLights[]", size = { 38, 28 },
                                   at = { theme.LIGHT_X, y } })
  end
  return node { name = "Lights", list }
end

local function places(prefix, field, y)
  local list = {}
  for c = 1, 5 do table.insert(list, node { name = prefix .. c, bind = field .. "[]", at = { (c - 3) * W, y } }) end
  return node { name = prefix .. "s", list }
end

local function flickers()
  local list = {}
  for k = 0, 14 do
    local c, r = k % 5, k // 5
    table.insert(list, kit.Flicker { name = "Fx" .. k, bind = "slotsFx[]", size = { W + 10, H + 10 },
                                     at = { (c - 2) * W, theme.ROW_Y[r + 1] } })
  end
  return node { name = "Flickers", list }
end

-- A symbol's win animation: the symbol swelling in its glow; the scatter's rays turn behind it.
local function symbol_fx(id)
  local extra = id == 10 and kit.Rays { size = 220, color = "#ffcf40" } or kit.Glow { size = 190, color = theme.symbols[id].tile }
  return node { name = "Tx" .. id, bind = "txPrefabs[]",
    extra,
    kit.Image { "csd_cell_glow", name = "Frame", size = { W + 20, H + 20 } },
    kit.Image { picture_of(id), name = "Symbol", size = S, kit.Pulse { scale = 1.1, seconds = 0.45 } } }
end

local function announcements()
  local list = { node { name = "anim:gxhd", active = false,
    kit.Text { text("TOTAL WIN", "恭喜获得"), name = "Words", style = "display", fontSize = 54, width = 460, at = { 0, 150 },
               color = "gold", outline = "#6a0a0a" } } }
  for _, name in ipairs { "csqp", "jybqp", "wsqp", "jinji", "ypqp", "hctqp", "fcqp", "jbqp", "jjqp", "ylqp" } do
    table.insert(list, node { name = "anim:" .. name, active = false,
      kit.Text { text("ALL ALIKE!", "全盘奖！"), name = "Words", style = "display", fontSize = 54, width = 460, at = { 0, 150 },
                 color = "gold", outline = "#6a0a0a" },
      kit.Sparkle { size = { 420, 320 }, count = 10 } })
  end
  return list
end

local function templates()
  local fx = {}
  for id = 2, 12 do table.insert(fx, symbol_fx(id)) end
  return node { name = "Templates", active = false,
    fx,
    kit.Image { "csd_anticipation", name = "Waiting", bind = "bkTxPrefab", size = { W, H }, kit.Blink { alpha = 0.4, seconds = 0.3 } },
    node { name = "Firecrackers", bind = "goldWildTxPrefab",
      kit.Image { "csd_firecrackers", name = "String", size = { 90, 150 }, at = { 0, -40 }, kit.Pulse { scale = 1.06, seconds = 0.12 } },
      kit.Burst { size = 260, count = 40 } },
    node { name = "FreeBanner", bind = "csdFreeTxPrefab",
      kit.Image { "csd_free_banner", name = "Ribbon", size = { 640, 170 }, kit.PopIn() },
      kit.Text { text("FREE GAME", "免费游戏"), name = "Words", style = "display", fontSize = 64, width = 440, color = "gold",
                 outline = "#6a0a0a" },
      kit.Confetti { count = 60 } },
    node { name = "Ingot", bind = "yuanbaoTxPrefab", at = { -472, 70 },
      kit.Glow { size = 200, color = "#ffcf40" },
      kit.Image { "csd_ingot", name = "Shape", size = { 120, 96 }, kit.Pulse { scale = 1.05, seconds = 0.8 } } },
    kit.Image { "csd_bright_ingot", name = "BrightIngot", bind = "yuanbaoBrightTxPrefab", size = { W, 3 * H },
                kit.Blink { alpha = 0.65, seconds = 0.5 } },
    node { name = "Character", bind = "csdTxPrefab",
      kit.Image { "csd_character", name = "Figure", size = 300 },
      announcements(),
      kit.Image { "csd_amount_plate", name = "Plate", size = { 360, 90 }, at = { 0, -150 } },
      kit.Number { name = "Text", style = "win", fontSize = 44, width = 260, at = { 0, -146 }, outline = "#3a1200" } },
    kit.CoinShower { name = "Coins", bind = "coinTxPrefab", size = 900, count = 120, particles = { duration = 4.5 } } }
end

-- The help: three pages that a drag turns, with a dot for each page under them, the page shown lit.
local DOT = { size = 14, svg.circle { inset = 1, fill = "#ffffff" } }
local function page_dots(count)
  return node { name = "Dots", at = { 0, -232 },
    each(count, function(i) return kit.Image { DOT, name = "Dot", bind = "pageDots[]", alpha = 0.35, at = { (i - (count + 1) / 2) * 36, 0 } } end),
    kit.Image { DOT, name = "Light", bind = "pageLight", color = "gold", size = 16, at = { -36, 0 } } }
end
local function page(n, items)
  return node { name = "Page" .. n, at = { (n - 1) * 900, 0 }, items }
end

local function pays_page()
  local rows = {}
  local pays = { [2] = "50 · 200 · 1000", [3] = "20 · 80 · 400", [4] = "15 · 40 · 200", [5] = "10 · 30 · 160",
                 [6] = "7 · 20 · 100", [7] = "5 · 15 · 60", [8] = "3 · 10 · 40", [9] = "2 · 5 · 20" }
  for id = 2, 9 do
    local k = id - 2
    local x, y = (k % 2 == 0) and -210 or 210, 150 - (k // 2) * 96
    table.insert(rows, kit.Image { picture_of(id), name = "Symbol" .. id, size = 80, at = { x - 120, y } })
    table.insert(rows, kit.Text { pays[id], name = "Pays" .. id, style = "amount", fontSize = 24, width = 220, at = { x + 40, y },
                                  color = "gold" })
  end
  return page(1, { kit.Text { text("PAYS FOR 3 · 4 · 5 IN A ROW, LEFT OR RIGHT", "三、四、五连，左起或右起"), name = "Title", style = "heading",
                              fontSize = 26, width = 800, at = { 0, 220 }, color = "gold" }, rows })
end

local function rules_page(n, title, pictures, words)
  local list = { kit.Text { title, name = "Title", style = "heading", fontSize = 26, width = 800, at = { 0, 220 }, color = "gold" } }
  for k, id in ipairs(pictures) do
    table.insert(list, kit.Image { picture_of(id), name = "Symbol" .. id, size = 110, at = { (k - (#pictures + 1) / 2) * 140, 110 } })
  end
  table.insert(list, kit.Text { words, name = "Words", style = "body", fontSize = 24, width = 760, lines = 5, at = { 0, -80 } })
  return page(n, list)
end

local function help()
  return node { name = "Help", bind = "helpPanel", active = false, Panel { depth = 20 },
    kit.Dimmer { alpha = 0.7 },
    kit.Box { name = "Frame", style = "panel", size = { 960, 600 }, at = { 0, 20 }, fill = "#3a0608", stroke = "#ffd76a" },
    node { name = "View", script = "CsdHelpPanel", fields = {}, at = { 0, 30 },
      node { name = "Area", bind = "scrollView", Widget { size = { 900, 520 } }, Panel { clip = true, clipSize = { 900, 520 } },
        node { name = "Pages", bind = "scrollviewContent",
          pays_page(),
          rules_page(2, text("GOLD AND SILVER WILDS", "金银百搭"), { 11, 12 }, text(
            "Gold and silver wilds stand in for every symbol but the scatter. When two columns or more show a gold wild in their top row, those columns turn wholly gold before the lines are paid.",
            "金、银百搭可代替除散布外的所有图案。两列或以上的顶行出现金百搭时，这些列在派彩前全部变为金百搭。")),
          rules_page(3, text("FREE GAME AND ALL ALIKE", "免费游戏与全盘奖"), { 10, 2, 2, 2 }, text(
            "Three scatters anywhere start a free game. A screen of one symbol wins the all-alike award, the bet per line times that symbol's multiple.",
            "任意位置三个散布开启免费游戏。全屏同一图案赢得全盘奖：单线下注乘以该图案的倍数。")) } },
      page_dots(3) },
    machine.help_close { name = "closeBtn" } }
end

window("CSDSlotoWindow", kit.Screen { script = "CsdSlotoWindow", background = false,
  kit.Image { "csd_bg-1", name = "Bg", bind = "bg", size = { 1334, 750 }, Anchor { stretch = "Cover" } },
  kit.Image { "csd_night", name = "Night", bind = "heiye", size = { 1334, 750 }, Anchor { stretch = "Cover" } },
  kit.Image { "csd_clouds", name = "Clouds", bind = "yuncai", size = { 1334, 750 }, Anchor { stretch = "Cover" }, active = false },
  machine.counters(),
  node { name = "Machine", at = theme.REELS_AT,
    kit.Image { "csd_cabinet", name = "Cabinet", size = CABINET },
    node { name = "Reels", bind = "roll", Panel { clip = true, clipSize = { 5 * W, 3 * H }, depth = 1 }, columns() },
    places("Bright", "ybBrightPos", 0),
    node { name = "LineAt", Panel { depth = 2 },
      kit.Image { name = "Line", bind = "lineImg", size = { 2 * theme.LIGHT_X, 40 }, active = false } },
    lights(),
    places("Fire", "fireGunPos", 3 * H / 2 + 30),
    node { name = "Player", script = "CsdPlayerWindow", bind = "mPlayerWindow", Panel { depth = 3 },
      flickers(),
      kit.HitArea { name = "TapLayer", bind = "closeEffectLine", size = { 5 * W, 3 * H }, active = false },
      kit.Number { name = "WinNum", bind = "winNum", style = "win", fontSize = 120, width = 900, outline = "#3a1200" },
      node { name = "HelpMask", bind = "helpPanelMask", active = false } } },
  machine.seats(),
  machine.top(),
  machine.controls(),
  node { name = "TopCanvas", bind = "topCanvas", Panel { depth = 10 },
    node { name = "CsdAt", bind = "csdPos", at = { 0, 10 } } },
  help(),
  templates(),
})
