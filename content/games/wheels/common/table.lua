-- The table of Jssk and Mfbs: fifteen areas in three rows of five, the bet controls, the player, the phases
-- and the result screen. A game gives its script, theme, figures, wheel and history board, and may give the
-- words of its waiting panel; a game with fewer controls (`few = true`) has no double, undo, clear, confirm or
-- repeat, no chat, no list of players without a seat and no result screen, and may shrink its areas
-- (`table_scale`).
local art = require "games.wheels.common.art"

local M = {}

local CELL = { 196, 112 }
local GAP = { 10, 10 }
-- The height of the middle row's centre: the areas stand a little below the window's middle.
local MIDDLE = -14

local function area_at(area)
  local column, row = area % 5, area // 5
  return { (column - 2) * (CELL[1] + GAP[1]), (1 - row) * (CELL[2] + GAP[2]) + MIDDLE }
end

local function area_card(area)
  local colours = art.rows[art.row_of(area)]
  return kit.Box { name = tostring(area), size = CELL, radius = 18, at = area_at(area),
                   fill = svg.linear { colours[1] .. "55", "#140a30e6" }, stroke = colours[1],
    kit.Image { kit.art.box { radius = 20, fill = "#ffe06633", stroke = "#ffe066" }, name = "Mark", bind = "areas.myBetAreaBgArr[]",
                size = { CELL[1] + 6, CELL[2] + 6 }, mode = "Sliced", active = false, kit.Blink { seconds = 1.2, alpha = 0.6 } },
    kit.Image { "area_" .. area, name = "Icon", bind = "areas.totalAreaBgArr[]", size = 70, at = { -52, 6 } },
    -- The multiple above and the own stake below leave the total room to pulse to twice its size.
    kit.Text { "x1", name = "multichip", bind = "areas.totalAreaMulTxtArr[]", style = "outlined", fontSize = 24, width = 90,
               color = "gold", at = { 40, 36 } },
    kit.Text { "0", name = "Allnum", bind = "areas.totalAreaNumTxtArr[]", style = "amount", fontSize = 20, width = 100, at = { 40, 0 } },
    kit.Box { style = "pill", size = { 110, 30 }, at = { 40, -38 }, fill = "#00000080",
      kit.Text { "0", name = "Mynum", bind = "areas.myBetTxtArr[]", style = "amount", fontSize = 20, width = 100, color = "green" } } }
end

local function areas(scale)
  local cards, hits = {}, {}
  for area = 0, 14 do
    table.insert(cards, area_card(area))
    table.insert(hits, kit.HitArea { name = tostring(area), bind = "areas.betAreaBtnArr[]", size = CELL, at = area_at(area) })
  end
  return node { name = "MyBetPanel", bind = "areas.myBetPanel", scale = scale, cards },
         node { name = "TableChipsPanel", bind = "areas.tablePanel", scale = scale, hits }
end

local function player()
  return kit.Box { name = "Me", style = "pill", size = { 300, 76 }, anchor = "top-left", margin = { 96, 12 },
    kit.Avatar { size = 72, at = { -112, 0 }, parts = { Head = "player.myHeadTex" } },
    kit.Text { name = "Name", bind = "player.myNameTxt", fontSize = 20, width = 190, align = "left", cut = true, at = { -70, 20 } },
    kit.Text { name = "Id", bind = "player.myUserIdTxt", style = "caption", fontSize = 16, width = 190, align = "left", at = { -70, 0 } },
    kit.Icon { "coin", size = 26, at = { -58, -21 } },
    kit.Number { name = "Chips", bind = "player.myChipTxt", fontSize = 20, width = 160, align = "left", at = { -40, -21 } } }
end

local function top(board)
  return node { name = "TopAreaDataPanel", bind = "topPanel", at = { 46, 310 }, active = false,
    kit.Box { name = "Plate", size = { 620, 112 }, radius = 22, fill = "#140a30d9", stroke = "#ffdf7e88" },
    kit.Box { name = "Clock", style = "pill", size = { 96, 80 }, at = { -252, 0 }, fill = "#2a165c",
      kit.DigitTick { name = "Tick", bind = "topBetTick", size = { 80, 60 } } },
    node { name = "TotalBetPanel", at = { 52, 0 }, board } }
end

local function tab(words, name, tap, x)
  return kit.PictureTab { words, name = name, bind = "controls." .. name:sub(1, 1):lower() .. name:sub(2), on = true, tap = tap,
                          size = { 118, 58 }, at = { x, 0 } }
end

local function bottom(spec)
  local choices = {}
  for i, count in ipairs { 10, 20, 50, 100 } do
    table.insert(choices, kit.Button { tostring(count), name = tostring(count), tap = { "AutoBetChoiceBtnOnClick", count },
                                       style = "blue", size = { 120, 52 }, at = { 0, 150 - i * 60 } })
  end
  local steps = not spec.few and {
      tab(text("Double", "加倍"), "DoubleBtn", "DoubleOnClick", -416),
      tab(text("Undo", "撤销"), "RepealBtn", spec.undo, -290),
      tab(text("Clear", "清零"), "ResetBtn", "ResetBtnOnClick", -164),
      tab(text("Confirm", "确认"), "SureBtn", "SureBtnOnClick", -38),
      kit.Button { text("Repeat", "续押"), name = "ContinueBtn", tap = "LastBetBtnOnClick", style = "green", size = { 118, 58 },
                   at = { 88, 0 } } } or nil
  return node { name = "BottomPanel", bind = "bottomPanel", active = false,
    kit.BottomBar { height = 92 },
    kit.Group { name = "Controls", size = { 1334, 92 }, anchor = "bottom",
      kit.Button { "", name = "BetChangeBtn", tap = "ChangeSingleBetOnClick", style = "gold", size = { 132, 66 }, at = { -560, 0 },
        kit.Icon { "coin", size = 34, at = { -40, 2 } },
        kit.Text { "1000", name = "num", bind = "controls.curSingleBetTxt", style = "heading", fontSize = 24, width = 76, at = { 14, 2 },
                   color = "brown" } },
      steps,
      node { name = "AutoBtn", bind = { "controls.autoBtn", spec.few and (spec.script .. ".autoBetBtn") or nil }, at = { 214, 0 },
        kit.Button { text("Auto", "自动"), name = "BG", bind = "controls.autoBg", tap = "AutoBtnOnClick", style = "purple", size = { 118, 58 } },
        kit.Button { text("Auto on", "自动中"), name = "FG", bind = "controls.autoFg", tap = "AutoBtnOnClick", style = "orange",
                     size = { 118, 58 }, active = false, kit.Pulse { scale = 1.05, seconds = 0.8 } } },
      kit.RoundButton { "up", name = "AutoChoice", tap = "ChoiceAutoOnClick", size = 46, at = { 292, 0 } },
      -- Above a show that lays its parts in depths of its own (Zwbs's track).
      node { name = "AutoPanel", bind = "controls.choiceAutoPanel", at = { 292, 184 }, active = false, Panel { depth = 20 },
        kit.Box { size = { 150, 260 }, radius = 18, fill = "#140a30f0", stroke = "#ffdf7e" }, choices },
      kit.Field { text("Bet", "下注"), captionWidth = 60, at = { 420, 14 },
        kit.Text { "0", name = "TotalNum", bind = "controls.totalNumTxt", style = "amount", fontSize = 22, width = 110, align = "left" } },
      kit.Field { text("Win", "赢得"), captionWidth = 60, at = { 420, -16 },
        kit.Text { "0", name = "WinNum", bind = "controls.winNumTxt", style = "amount", fontSize = 22, width = 110, align = "left",
                   color = "gold" } },
      kit.RoundButton { "help", name = "HelpBtn", tap = "HelpBtnOnClick", size = 56, at = { 590, 0 } } } }
end

-- Jssk's badge sits under "TimePanel"; Mfbs's is a child of the panel, beside its turning ring.
local function waiting(spec)
  local spin = spec.wait_spins
  local badge = kit.PhaseBadge { text("Next round", "下一局"), name = "Time", width = 300, at = spin and { 0, -26 } or nil }
  return kit.Box { name = "WaitNextPanel", bind = "waitNextPanel", size = { 520, 150 }, radius = 30, fill = "#140a30e6",
                   stroke = "#ffdf7e", at = { 0, 40 }, active = false,
    component((spec.script:gsub("Window$", "")) .. "WaitNextPanel", {}),
    spin and node { name = "WaitAnim", at = { -205, -26 },
      kit.Image { kit.art.ring(90, 8, "blue"), name = "BG", size = 64, kit.Spin { seconds = 10 } } } or nil,
    kit.Text { spec.waiting or text("The wheel is turning. Your seat waits for the next round.", "开奖中，请等待下一局"), width = 460,
               at = { 0, 36 } },
    spin and badge or node { name = "TimePanel", at = { 0, -26 }, badge } }
end

-- The win or the loss shows in the band above the areas, where the top panel stood during betting, so that the
-- lit areas stay in view; the player's plate and the buttons of the top row stand above it.
local RESULT_AT = { 0, 222 }

local function result()
  return node { name = "ResultPanel", bind = "result.resultPanel", at = RESULT_AT, active = false,
    node { name = "WinAnim", bind = "result.winAnim", active = false,
      kit.Glow { size = { 700, 116 }, alpha = 0.6 },
      -- The coins spring up from behind the banner and fade as they slow, so that they fall on none of the areas.
      kit.CoinShower { size = { 300, 150 }, particles = { gravity = { 0, -300 }, speed = { 200, 350 }, life = { 1, 1.3 } } },
      kit.Box { name = "Banner", size = { 620, 104 }, radius = 30, fill = "#140a30", stroke = "#ffdf7e",
        kit.Text { text("You win!", "恭喜赢得"), name = "Title", style = "display", fontSize = 42, width = 270, at = { -150, 2 },
                   kit.PopIn {} },
        kit.Text { "0", name = "WinResult", bind = "result.winResultTxt", style = "win", fontSize = 56, width = 300,
                   at = { 136, 0 } } } },
    node { name = "LoseAnim", bind = "result.loseAnim", active = false,
      node { name = "Mask", bind = "result.loseTitle",
        kit.Box { name = "Banner", size = { 460, 96 }, radius = 28, fill = "#140a30e6", stroke = "#a697d2",
          kit.Text { text("No win this round", "本局未中奖"), style = "title", width = 420 } } } } }
end

local function help(rules)
  return node { name = "HelpPanel", bind = "helpPanel", active = false, Panel { depth = 40 },
    kit.Dimmer { alpha = 0.6 },
    kit.Box { size = { 780, 470 }, radius = 30, fill = "#1d0f45", stroke = "#ffdf7e",
      kit.Text { text("How to play", "玩法说明"), style = "title", width = 500, at = { 0, 196 } },
      kit.Article { rules, size = { 700, 340 }, at = { 0, -20 } },
      kit.RoundButton { "close", name = "Close", tap = "HelpCloseBtnOnClick", style = "red", size = 58, at = { 370, 215 } } } }
end

-- The button stands between the top panel and the chat, clear of both on a 16:9 screen.
local function standing()
  return node { name = "Standing", bind = "standing", StandingList {},
    kit.Button { "", name = "NoSeat", bind = "StandingList.btn_ReqUnSit", tap = "reqUnsit", style = "dark", size = { 150, 52 },
                 anchor = "top-right", margin = { 152, 24 },
      kit.Icon { "busts-in-silhouette", size = 32, at = { -52, 0 } },
      kit.Text { name = "Watch", bind = "StandingList.txt_WatchNum", fontSize = 17, width = 96, at = { 14, 0 } } },
    node { name = "UnSit", bind = "StandingList.unSitUI", active = false, Panel { depth = 30 },
      kit.Dimmer { alpha = 0.5 },
      -- Above the band where the table's toasts stand, so that one still fading there keeps clear of it.
      kit.Box { size = { 760, 440 }, radius = 28, fill = "#1d0f45", stroke = "#ffdf7e", at = { 0, 24 },
        kit.Text { name = "Count", bind = "StandingList.txt_noSitNum", style = "title", width = 560, at = { 0, 186 } },
        kit.StandingList { name = "List", bind = "StandingList.nositScroll", size = { 700, 350 }, at = { 0, -26 } },
        kit.RoundButton { "close", name = "Close", tap = "CloseUnSit", style = "red", size = 58, at = { 360, 200 } } } } }
end

-- Where the table's toasts stand, in the band between its areas and the controls: `height` above the
-- screen's bottom.
local function toasts(height)
  return height and kit.Group { name = "ToastPlace", size = { 10, 10 }, anchor = "bottom", margin = { 0, height - 5 } }
end

-- The parts that a table of another layout takes as they are.
M.player, M.standing, M.help, M.toasts = player, standing, help, toasts
-- Where the middle of the areas stands, before a table's `table_scale`.
M.MIDDLE = MIDDLE

-- What the chip flights copy.
function M.chip_prefabs()
  return node { name = "ChipPrefabs", active = false,
    each({ 1, 10, 100, 1000, 10000 }, function(value)
      return kit.Image { "chipsres:chip_" .. value, name = "Chip" .. value, bind = "flights.chipPrefabs[]", size = 60 }
    end) }
end

function M.window(spec)
  local cards, hits = areas(spec.table_scale)
  local few = spec.few
  return kit.Screen { script = spec.script, background = false,
    cards, hits,
    spec.show,
    top(spec.board),
    bottom(spec),
    waiting(spec),
    not few and result() or nil,
    player(),
    kit.RoundButton { "exit", name = "returnBtn", tap = "ExitRoomBtnOnClick", size = 64, anchor = "top-left", margin = { 16, 18 } },
    kit.RoundButton { "gear", name = "Setting", bind = few and (spec.script .. ".btnSetting") or nil, tap = "settingHandle", size = 56,
                      anchor = "top-right", margin = { 16, 22 } },
    not few and kit.Group { name = "ChatPanel", size = { 56, 56 }, anchor = "top-right", margin = { 86, 22 },
      kit.RoundButton { "chat", name = "chatBtn", bind = "chatBtn", tap = "chatHandler", size = 56 } } or nil,
    not few and standing() or nil,
    help(spec.rules),
    toasts(spec.toasts),
    M.chip_prefabs() }
end

return M
