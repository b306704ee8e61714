-- The parts of a slot machine's window, which each machine's template puts together with its own figures:
-- the reels and their symbols, the lines and the win show, the counters, the seats, the control bar and the
-- pay-table pager.
local M = {}

M.CELL = 180      -- from one cell of a reel to the next
M.SYMBOL = 170    -- the symbol's size
M.REELS_AT = { 0, -22 }
M.REELS_SCALE = 0.76

-- A machine's frame stands under the jackpot counters' plates and over the control bar, clear of both: the
-- place and the scale that make a frame `height` high fill that room.
local FRAME_TOP, FRAME_BOTTOM = 230, -250
function M.frame_fit(height)
  return { 0, (FRAME_TOP + FRAME_BOTTOM) / 2 }, (FRAME_TOP - FRAME_BOTTOM) / height
end

local REEL_ROWS = { -180, 0, 180, 360 }

-- One symbol's tile, which the pool copies. `n` is its number, from 1.
local function tile(n)
  return node { name = "Symbol" .. n, script = "SlotsTile", bind = "symbolTemplates[]", fields = { type = n },
    node { name = "Glow", bind = "winFx", Widget { size = { 236, 236 }, alpha = 0 },
      kit.Image { "slot_tile_glow", name = "Light", size = { 236, 236 }, additive = true, kit.Blink { alpha = 0.5, seconds = 0.4 } } },
    kit.Image { name = "Shape", size = { M.SYMBOL, M.SYMBOL } } }
end

local function reel(i)
  local positions = {}
  for _, y in ipairs(REEL_ROWS) do table.insert(positions, { 0, y, 0 }) end
  return node { name = "Reel" .. i, script = "SlotsReel", bind = "Reels[]", at = { (i - 3) * M.CELL, 0 },
                fields = { ID = i - 1, SymbolPos = positions } }
end

-- The reels in their frame: the symbols' tiles lie hidden under it.
function M.reels(symbols)
  local reels = {}
  for i = 1, 5 do table.insert(reels, reel(i)) end
  return node { name = "Reels", script = "SlotGame", Panel { clip = true, clipSize = { 5 * M.CELL, 3 * M.CELL }, depth = 1 },
    node { name = "Symbols", active = false, each(symbols, tile) },
    kit.Image { "slot_reel_glass", name = "Glass", size = { 5 * M.CELL, 3 * M.CELL } },
    reels }
end

-- A symbol's tile of `size`, for the machines of other sizes; `extra` lies on top of its picture.
function M.tile(n, size, extra)
  local glow = size * 236 / 170
  return node { name = "Symbol" .. n, script = "SlotsTile", bind = "symbolTemplates[]", fields = { type = n },
    node { name = "Glow", bind = "winFx", Widget { size = { glow, glow }, alpha = 0 },
      kit.Image { "slot_tile_glow", name = "Light", size = { glow, glow }, additive = true, kit.Blink { alpha = 0.5, seconds = 0.4 } } },
    kit.Image { name = "Shape", size = { size, size } },
    extra }
end

-- The reels of a machine of `o.reels` reels, their cells `o.cell` apart, `o.cells` of them from the bottom
-- row (three show, the rest wait above); `o.tile(n)` makes the template of symbol n, of `o.symbols`.
function M.reel_set(o)
  local reels = {}
  for i = 1, o.reels do
    local positions = {}
    for k = 0, o.cells - 1 do table.insert(positions, { 0, (k - 1) * o.cell, 0 }) end
    table.insert(reels, node { name = "Reel" .. i, script = "SlotsReel", bind = "Reels[]", at = { (i - (o.reels + 1) / 2) * o.cell, 0 },
                               fields = { ID = i - 1, SymbolPos = positions } })
  end
  local width, height = o.reels * o.cell, 3 * o.cell
  return node { name = "Reels", script = "SlotGame", Panel { clip = true, clipSize = { width, height }, depth = 1 },
    node { name = "Symbols", active = false, each(o.symbols, o.tile) },
    kit.Image { "slot_reel_glass", name = "Glass", size = { width, height } },
    reels }
end

-- The win show of a machine without drawn lines: the tap layer over the reels and the big number.
function M.plain_show(script, width, height, extra)
  return node { name = "Show", script = script, Panel { depth = 2 },
    kit.HitArea { name = "TapLayer", bind = "closeEffectLine", size = { width, height }, active = false },
    extra,
    kit.Number { name = "WinNum", bind = "winNum", style = "win", fontSize = 120, width = 900, at = { 0, 0 }, outline = "#3a1200" } }
end

-- One payline's drawer: four segments, which code turns and sizes.
local function line(n)
  local segments = {}
  for a = 1, 4 do
    table.insert(segments, kit.Image { "slot_line", name = "Segment" .. a, bind = "lineRenderers[]", size = { 180, 20 },
                                       pivot = "left", active = false })
  end
  return node { name = "Line" .. n, script = "HighlightLine", bind = "lightLines[]", segments }
end

-- The win show over the reels: the lines, the tap layer, the big number and the reward picture.
function M.show(script)
  local lines = {}
  for n = 1, 30 do table.insert(lines, line(n)) end
  -- The drawers count cells of 170 from the middle row's foot; the reels count cells of 180 from its middle.
  local scale = M.CELL / M.SYMBOL
  return node { name = "Show", script = script, Panel { depth = 2 },
    node { name = "Lines", at = { -2 * M.CELL, -M.SYMBOL * scale / 2 }, scale = scale, lines },
    kit.HitArea { name = "TapLayer", bind = "closeEffectLine", size = { 5 * M.CELL, 3 * M.CELL }, active = false },
    kit.Image { name = "Reward", bind = "bigSexyGirl", size = { 520, 520 }, active = false },
    kit.Number { name = "WinNum", bind = "winNum", style = "win", fontSize = 120, width = 900, at = { 0, 0 },
                 outline = "#3a1200" } }
end

-- A jackpot counter; the machine's table moves and dresses it, unless `frame` names its picture.
local function counter(name, field, x, words, frame)
  return node { name = name, script = "JackPotNumber", bind = field, at = { x, 272 },
    kit.Image { frame, name = "Frame", bind = "jackpotSprite", size = { 220, 120 } },
    kit.Text { words, name = "Kind", style = "caption", fontSize = 18, width = 150, at = { 0, 14 }, color = "gold" },
    kit.Text { name = "Value", bind = "UIText", style = "amount", fontSize = 28, width = 172, at = { 0, -35 },
               tag = "Unsteady" } }
end

M.counter = counter

function M.counters()
  return node { name = "Jackpots",
    counter("Mini", "MiniJackPotLabel", -227, text("MINI", "迷你")),
    counter("Mega", "MegaJackPotLabel", 0, text("MEGA", "超级")),
    counter("Monster", "JackPotLabel", 227, text("GRAND", "巨奖")) }
end

-- The room's six seats stand in two columns of three, 150 apart, round these middles.
M.SEAT_COLUMNS = { { -600, 20 }, { 600, 20 } }

-- One of the six seats of the room's players.
local function seat(i)
  local column = M.SEAT_COLUMNS[i <= 3 and 1 or 2]
  local left = i <= 3
  local y = column[2] + 150 - ((i - 1) % 3) * 150
  return node { name = "Seat" .. i, script = "SlotsPlayer", bind = "slotplayers[]",
                at = { column[1], y }, Widget { size = { 128, 140 } },
    kit.Image { name = "Frame", bind = "bg", size = { 128, 140 } },
    kit.Avatar { size = 86, name = "Avatar", at = { 0, 20 }, parts = { Head = "headImage", Frame = "headFrame" } },
    kit.Image { name = "Badge", bind = "achievement", size = { 30, 30 }, at = { 42, 50 } },
    node { name = "Title", bind = "userTitle", active = false },
    kit.Text { name = "Name", bind = "userName", fontSize = 16, width = 120, cut = true, at = { 0, -32 } },
    node { name = "Chips", bind = "chipShow", active = false,
      kit.Image { name = "Back", bind = "chipsbg", size = { 118, 24 }, at = { 0, -54 }, alpha = 0.6 },
      kit.Text { name = "Count", bind = "chipsCountLabel", style = "amount", fontSize = 15, width = 110, at = { 0, -54 } } },
    node { name = "Fx", bind = "headFX", active = false,
      kit.Glow { size = 130, at = { 0, 20 }, alpha = 0.5 } },
    node { name = "WinAt", at = { left and 132 or -132, 10 }, Panel { depth = 3 },
      node { name = "Win", bind = "badge", active = false,
        kit.Image { name = "Kind", bind = "winTypeTex", size = { 120, 56 } },
        kit.Text { name = "Amount", bind = "winValue", style = "outlined", fontSize = 20, width = 110, at = { 0, -38 }, color = "gold" },
        kit.Text { name = "Spins", bind = "freeTimes", style = "outlined", fontSize = 22, width = 110, at = { 0, -38 }, color = "green" } } },
    node { name = "Fly", script = "SlotoFlytext", bind = "flytext", at = { 0, 0 }, Panel { depth = 3 },
      kit.Image { name = "Back", bind = "bg", size = { 136, 36 } },
      kit.Text { name = "Value", bind = "chipsvalue", style = "outlined", fontSize = 22, width = 130, color = "gold" } } }
end

function M.seats()
  local seats = {}
  for i = 1, 6 do table.insert(seats, seat(i)) end
  return node { name = "Seats", seats }
end

-- The sign of a bet button, shown over a machine's own plate, which one picture dresses both buttons in.
local function sign(glyph)
  return kit.Image { { size = 70, svg.text { glyph, at = { 35, 50 }, size = 46, fill = "#ffffff", outline = "#00000066", outlineWidth = 2 } },
                     name = "Sign", size = 70, active = false }
end

-- The control bar: the bet selector, the win and the chips, the pay table and the spin panel.
function M.controls()
  local counts = { 10, 20, 50, 100, 500 }
  local autos = {}
  for i, count in ipairs(counts) do
    table.insert(autos, kit.ImageButton { "slot_auto_count", name = tostring(count), bind = "autoButtons[" .. (i - 1) .. "]",
                                          size = { 150, 56 }, at = { 0, 124 - (i - 1) * 62 },
      kit.Text { tostring(count), name = "Count", style = "heading", fontSize = 28, width = 120, color = "brown" } })
  end
  return node { name = "Bottom",
    -- The bar runs the screen's whole width, however wide.
    kit.Image { "slot_bar", name = "Bar", size = { 1334, 118 }, mode = "Sliced",
                Anchor { side = "Bottom", offset = { 0, 59 }, stretch = "Horizontal" } },
    kit.Group { name = "Controls", size = { 1334, 118 }, anchor = "bottom",
      node { name = "Bet", script = "SlotoBetSelect", bind = "BetNumber", at = { -360, -4 },
        kit.Image { "slot_bet_panel", name = "Panel", bind = "panelSprite", size = { 330, 84 } },
        kit.Text { text("TOTAL BET", "总下注"), name = "Caption", style = "caption", fontSize = 16, width = 160, at = { 0, 24 }, color = "gold" },
        kit.Text { name = "Total", bind = "totalBetCount", style = "amount", fontSize = 30, width = 170, at = { 0, -8 } },
        kit.ImageButton { "slot_bet_minus", name = "Sub", bind = "subBtn", size = 70, at = { -128, 0 }, sign("−") },
        kit.ImageButton { "slot_bet_plus", name = "Add", bind = "addBtn", size = 70, at = { 128, 0 }, sign("+") },
        kit.ImageButton { "slot_bet_max", name = "Max", bind = "maxBtn", size = { 120, 70 }, at = { 250, 0 },
          kit.Text { text("MAX", "最大"), name = "Word", style = "heading", fontSize = 26, width = 100, color = "brown" } } },
      kit.Group { name = "Win", size = { 230, 84 }, at = { 90, -4 },
        kit.Image { "slot_win_box", name = "Box", bind = "curWinBg", size = { 230, 84 } },
        kit.Text { text("WIN", "赢得"), name = "Caption", style = "caption", fontSize = 16, width = 100, at = { 0, 24 }, color = "gold" },
        kit.Number { name = "Value", bind = "currentWinLabel", style = "amount", fontSize = 30, width = 200, at = { 0, -8 } } },
      kit.ImageButton { "slot_paytable", name = "PayTable", bind = "tableInfoBtn", size = { 120, 70 }, at = { 290, -4 },
        kit.Text { text("PAYS", "赔率"), name = "Word", style = "heading", fontSize = 24, width = 100, color = "brown" } },
      node { name = "Spin", script = "SlotoSpinBtn", bind = "SpinBtn", at = { 548, 24 },
        node { name = "SpinButton", bind = "SpinBtn", Widget { size = { 210, 140 } }, Button {},
          kit.Image { "ico_spin", name = "Face", bind = "SpinSprite", size = { 210, 140 } },
          kit.Text { name = "Hint", bind = "ExplainLabel", style = "caption", fontSize = 14, width = 150, at = { 0, -40 } } },
        node { name = "AutoStop", bind = "AutoStopButton", Widget { size = { 210, 140 } }, Button {}, active = false,
          kit.Image { "ico_stop", name = "Face", bind = "AutoStopSprite", size = { 210, 140 } },
          kit.Text { name = "Count", bind = "autoButtonLabel", style = "outlined", fontSize = 24, width = 100, at = { 0, -46 } } },
        node { name = "Free", bind = "FreeButton", Widget { size = { 210, 140 } }, Button {}, active = false,
          kit.Image { "ico_freespin", name = "Face", bind = "FreeSprite", size = { 210, 140 } },
          kit.Text { name = "Count", bind = "freeBtnLabel", style = "outlined", fontSize = 24, width = 100, at = { 0, -46 }, color = "green" } },
        node { name = "AutoList", bind = "autoPostion", at = { 482, -580 }, Panel { depth = 6 },
          kit.Image { "slot_auto_list", name = "Back", size = { 180, 330 }, at = { -482, 342 }, mode = "Sliced" },
          node { name = "Counts", at = { -482, 342 }, autos } },
        kit.RoundButton { "close", name = "CloseList", bind = "CloseBtn", size = 52, at = { 82, 430 }, active = false } } } }
end

-- The top bar: the way out, the player, and the side buttons.
function M.top()
  return node { name = "Top",
    kit.RoundButton { "left", name = "Back", bind = "exitGameBtn", anchor = "top-left", margin = { 20, 14 } },
    -- The player's plate ends short of the first jackpot counter even on a 16:9 screen, where the counters'
    -- row comes nearest to the top corner.
    kit.Box { name = "Me", style = "pill", size = { 226, 70 }, anchor = "top-left", margin = { 96, 12 }, fill = "#1a0814d0",
              stroke = "#ffd76a88",
      kit.Text { name = "Name", bind = "NickName", fontSize = 18, width = 136, align = "left", cut = true, at = { -95, 16 } },
      kit.Text { name = "Level", bind = "level", style = "caption", fontSize = 16, width = 60, align = "right", at = { 97, 16 },
                 color = "gold" },
      kit.Image { name = "Title", bind = "nameTitle", size = { 34, 34 }, at = { 78, -14 } },
      kit.Icon { "coin", size = 26, at = { -86, -14 } },
      kit.Number { name = "Chips", bind = "totalMoney", style = "amount", fontSize = 22, width = 120, align = "left", at = { -68, -14 } } },
    kit.RoundButton { "gear", name = "Settings", bind = "settingBtn", anchor = "top-right", margin = { 20, 14 },
      kit.Badge { name = "RedDot", bind = "settingRedPoint", at = { 22, 22 }, active = false } },
    kit.RoundButton { "chat", name = "Mail", bind = "EmailObj", anchor = "top-right", margin = { 100, 14 } },
    kit.RoundButton { "info", name = "Info", bind = "infoBtn", anchor = "top-right", margin = { 180, 14 } },
    node { name = "Money", bind = "moneyBtn" } }
end

-- Where every machine's pays and help close: "BACK TO GAME" under the page, at the foot of the screen. A page
-- of 600 over it stands at 20, as the pager's do.
function M.help_close(options)
  return node { name = options.name or "Close", bind = options.bind, at = { 0, -330 }, Widget { size = { 220, 64 } }, Button {},
    kit.Image { "slot_pager_close", name = "Face", bind = options.face, size = { 220, 64 } },
    kit.Text { text("BACK TO GAME", "返回游戏"), name = "Word", style = "heading", fontSize = 22, width = 200, color = "brown" } }
end

-- The pay-table pager: five pages side by side, 1120 apart, slid up from below the screen.
function M.pager()
  local pages = {}
  for i = 1, 5 do
    table.insert(pages, kit.Image { name = "Page" .. i, bind = "pages[" .. (i - 1) .. "]", size = { 1080, 600 },
                                    at = { (i - 1) * 1120, 0 } })
  end
  return node { name = "PayTable", script = "SlotsTableInfo", bind = "tableInfo", active = false, Panel { depth = 20 },
    kit.Image { "slot_pager_back", name = "Back", size = { 1334, 750 }, Anchor { stretch = "Cover" }, BoxCollider {} },
    node { name = "Holder", at = { 0, 20 },
      node { name = "View", Panel { clip = true, clipSize = { 1100, 620 } },
        node { name = "Strip", bind = "PicScrollView", pages } } },
    M.help_close { bind = "closeBtn", face = "closebutton" },
    node { name = "Left", bind = "leftBtn", at = { -600, 20 }, Widget { size = { 80, 120 } }, Button {},
      kit.Image { "slot_pager_arrow", name = "Face", bind = "leftbutton", size = { 80, 120 }, flip = "Horizontal" } },
    node { name = "Right", bind = "rightBtn", at = { 600, 20 }, Widget { size = { 80, 120 } }, Button {},
      kit.Image { "slot_pager_arrow", name = "Face", bind = "rightbutton", size = { 80, 120 } } } }
end

return M
