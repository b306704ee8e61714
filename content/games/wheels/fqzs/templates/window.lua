-- Fqzs's window: the strip of the latest rounds at the top; the betting panel, which slides over the park and
-- its ring of models, with the titles and countdown, the eleven areas, the chip row and the controls; the
-- result panel; the wait panel; and the family's player plate, players without a seat and help.
local art = require "games.wheels.common.art"
local tables = require "games.wheels.common.table"
local emblems = require "games.wheels.common.emblems"
local looks = require "games.wheels.fqzs.looks"

local gold = kit.gradient "gold"

-- Where the areas stand: the two kinds and the shark above, the eight animals below, birds on the left.
local WIDE, SMALL = { 360, 96 }, { 150, 150 }
local PLACES = {
  [2] = { -400, 70 }, [8] = { 0, 70 }, [3] = { 400, 70 },
  [0] = { -560, -110 }, [1] = { -400, -110 }, [4] = { -240, -110 }, [5] = { -80, -110 },
  [6] = { 80, -110 }, [7] = { 240, -110 }, [9] = { 400, -110 }, [10] = { 560, -110 },
}
local function wide(area) return area == 2 or area == 3 or area == 8 end
local function size_of(area) return wide(area) and WIDE or SMALL end

local function card(area)
  local c = looks.colours(area)
  local size = size_of(area)
  local mark = kit.Image { kit.art.box { radius = 20, fill = "#fff3b033", stroke = "#ffe066" }, name = "Mark",
                           bind = "areas.myBetAreaBgArr[]", size = { size[1] + 8, size[2] + 8 }, mode = "Sliced", active = false,
                           kit.Blink { seconds = 1.2, alpha = 0.6 } }
  local own = kit.Box { style = "pill", size = { 108, 28 }, fill = "#00000088",
    kit.Text { "0", name = "Mynum", bind = "areas.myBetTxtArr[]", style = "amount", fontSize = 19, width = 100, color = "green" } }
  local function frame(parts)
    return kit.Box { name = tostring(area), size = size, radius = 20, at = PLACES[area],
                     fill = svg.linear { c[1] .. "ee", c[2] .. "ee" }, stroke = "#fff3cf", mark, table.unpack(parts) }
  end
  if wide(area) then
    own.at = { 104, -24 }
    return frame {
      kit.Image { "area_" .. area, name = "Icon", bind = "areas.totalAreaBgArr[]", size = 80, at = { -128, 0 } },
      kit.Text { looks.names[area], name = "Name", style = "outlined", fontSize = 26, width = 140, at = { -14, 16 } },
      kit.Text { "x1", name = "multichip", bind = "areas.totalAreaMulTxtArr[]", style = "outlined", fontSize = 24, width = 120,
                 color = "gold", at = { -14, -20 } },
      kit.Text { "0", name = "Allnum", bind = "areas.totalAreaNumTxtArr[]", style = "amount", fontSize = 20, width = 120,
                 at = { 104, 16 } },
      own }
  end
  own.at = { 0, -56 }
  return frame {
    -- The name and the multiple share the top row, above the icon.
    kit.Image { "area_" .. area, name = "Icon", bind = "areas.totalAreaBgArr[]", size = 64, at = { 0, 18 } },
    kit.Text { "x1", name = "multichip", bind = "areas.totalAreaMulTxtArr[]", style = "outlined", fontSize = 20, width = 60,
               color = "gold", at = { 44, 58 } },
    kit.Text { looks.names[area], name = "Name", style = "outlined", fontSize = 16, width = 84, at = { -32, 59 } },
    kit.Text { "0", name = "Allnum", bind = "areas.totalAreaNumTxtArr[]", style = "amount", fontSize = 18, width = 130,
               at = { 0, -26 } },
    own }
end

-- Child i of each of the three panels stands for area i.
local function areas()
  local cards, hits, lights = {}, {}, {}
  for area = 0, 10 do
    table.insert(cards, card(area))
    table.insert(hits, kit.HitArea { name = tostring(area), bind = "areas.betAreaBtnArr[]", size = size_of(area), at = PLACES[area] })
    local size = size_of(area)
    table.insert(lights, kit.Image { kit.art.box { radius = 22, fill = "#fff3b055", stroke = "#fff3b0" }, name = "Light" .. area,
                                     size = { size[1] + 12, size[2] + 12 }, mode = "Sliced", at = PLACES[area], additive = true })
  end
  return node { name = "MyBetPanel", bind = "areas.myBetPanel", cards },
         node { name = "TableChipsPanel", bind = "areas.tablePanel", hits },
         node { name = "LightPanel", bind = "FqzsWindow.LightPanel", active = false, lights }
end

-- The titles and the phase's countdown; it stays in view at the foot of the screen while the panel is folded.
local function top()
  return node { name = "TopDetailPanel", bind = "FqzsWindow.topDetail", at = { 0, 262 }, FqzsTopDetailPanel {},
    kit.Box { name = "Plate", style = "pill", size = { 520, 72 }, fill = svg.linear { "#2a7a3aee", "#124a22ee" }, stroke = gold },
    node { name = "TimeFarme",
      kit.Text { text("Get ready", "准备时间"), name = "TimeTitle", bind = "FqzsWindow.timeTxt", style = "title", fontSize = 30,
                 width = 230, at = { -50, 0 } },
      kit.Box { name = "Clock", style = "pill", size = { 86, 56 }, at = { 150, 0 }, fill = "#0b2a12",
        kit.Text { "0", name = "TimeTxt", bind = "FqzsTopDetailPanel.tick", style = "win", fontSize = 34, width = 80,
                   FqzsTick { txt_Tick = "." } } } },
    kit.RoundButton { "up", name = "UpBtn", bind = "FqzsWindow.upBtn", tap = "UpHandler", size = 50, at = { 300, 0 } } }
end

-- The start-of-betting banner, the stop banner that slides in, and the clock that pulses at the draw. The start
-- banner pops in between the areas and the chips, where only the table's toasts come (one puts it away), at
-- every shape of screen clear of the ring's models and the countdown.
local function text_panel()
  return node { name = "TextPanel", FqzsTextPanel {},
    node { name = "StartBet", bind = "FqzsWindow.startBet", at = { 0, -228 }, active = false,
      ClipPlayer { playOnEnable = false, clips = { Animation1 = clip { length = 1.6, tracks = {
        { field = "scale", times = { 0, 0.3, 0.5 }, values = { 0.3, 1.15, 1 }, eases = { "OutBack" } },
        { field = "alpha", times = { 0, 1.2, 1.6 }, values = { 1, 1, 0 } } } } } },
      kit.Box { style = "pill", size = { 380, 64 }, fill = svg.linear { "#ffb347f0", "#e0561af0" }, stroke = gold,
        kit.Text { text("Place your bets!", "开始下注！"), style = "display", fontSize = 32, width = 360 } } },
    node { name = "Stop", bind = "FqzsWindow.stopBanner", active = false,
      node { name = "StopBet", bind = "FqzsWindow.stopBet", at = { -1000, -9 },
        kit.Box { style = "pill", size = { 420, 80 }, fill = svg.linear { "#ff6b6bf0", "#9a1030f0" }, stroke = gold,
          kit.Text { text("Bets closed!", "停止下注！"), style = "display", fontSize = 38, width = 400 } } } },
    node { name = "Time", bind = "FqzsWindow.textTime", at = { -216, 262 },
      kit.Image { "noto:alarm-clock", name = "Clock", size = 48 },
      kit.Text { "", name = "Tick", bind = "FqzsTextPanel.tick", style = "win", fontSize = 20, width = 40, at = { 0, -4 },
                 FqzsTick { txt_Tick = "." } } } }
end

local CHIPS = { 1, 10, 100, 500, 1000 }

local function chips()
  return node { name = "Chips", at = { -420, 0 },
    each(#CHIPS, function(i)
      return kit.HitArea { name = tostring(CHIPS[i]), bind = "FqzsWindow.choiceChip[]", tap = { "BetChipBtnOnClick", i - 1 },
                           size = 84, at = { (i - 3) * 90, 0 },
        node { name = "ChipPanel", kit.Image { "chip_" .. CHIPS[i], name = "chip1", size = 78 } },
        kit.Image { kit.art.disc("dark", 84), name = "Shadow", size = { 70, 16 }, at = { 0, -40 }, alpha = 0.3 },
        kit.Image { kit.art.ring(96, 6, "gold"), name = "Selected", size = 94, active = false, kit.Pulse { scale = 1.06, seconds = 0.7 } } }
    end) }
end

-- The chips and the controls stand at the foot of the screen, whatever its shape, and slide with the panel.
local function bottom()
  return kit.Group { name = "BottomPanel", size = { 1300, 96 }, anchor = "bottom", margin = { 0, 9 },
    kit.Box { name = "Bar", size = { 1300, 96 }, radius = 30, fill = svg.linear { "#1f6a30e6", "#0c3a18e6" }, stroke = "#ffdf7e88" },
    chips(),
    kit.Button { text("Repeat", "续押"), name = "ContinueBtn", tap = "ContinueBetBtnOnClick", style = "green", size = { 124, 60 },
                 at = { -6, 0 },
      kit.Image { kit.art.box { radius = 30, fill = "#00000000", stroke = "#fff3b0" }, name = "FG", bind = "FqzsWindow.continueFg",
                  size = { 136, 72 }, mode = "Sliced", active = false, kit.Blink { seconds = 1.4, alpha = 0.3 } } },
    node { name = "AutoBtn", bind = "controls.autoBtn", at = { 134, 0 },
      kit.Button { text("Auto", "自动"), name = "BG", bind = "controls.autoBg", tap = "AutoBtnOnClick", style = "purple", size = { 124, 60 } },
      kit.Button { text("Auto on", "自动中"), name = "FG", bind = "controls.autoFg", tap = "AutoBtnOnClick", style = "orange",
                   size = { 124, 60 }, active = false, kit.Pulse { scale = 1.05, seconds = 0.8 } } },
    kit.Field { text("Bet", "下注"), captionWidth = 60, at = { 330, 16 },
      kit.Text { "0", name = "TotalNum", bind = "controls.totalNumTxt", style = "amount", fontSize = 22, width = 120, align = "left" } },
    kit.Field { text("Win", "赢得"), captionWidth = 60, at = { 330, -16 },
      kit.Text { "0", name = "WinNum", bind = "controls.winNumTxt", style = "amount", fontSize = 22, width = 120, align = "left",
                 color = "gold" } },
    kit.RoundButton { "help", name = "HelpBtn", tap = "HelpBtnOnClick", size = 58, at = { 590, 0 } } }
end

local function betting()
  local cards, hits, lights = areas()
  return node { name = "PleaseBettingPanel", bind = "FqzsWindow.betPanel", at = { 0, 750 },
    top(), cards, hits, lights, text_panel(), bottom(),
    -- The table's toasts stand between the areas and the chips.
    node { name = "ToastPlace", at = { 0, -228 } } }
end

-- The seven latest rounds, newest on the left.
local function strip()
  return kit.Box { name = "HistoryResultPanel", style = "pill", size = { 500, 62 }, anchor = "top", margin = { 0, 8 },
                   fill = "#0b2a12cc", stroke = "#ffdf7e88",
    kit.Text { text("Latest", "最近"), style = "caption", fontSize = 16, width = 60, at = { -214, 0 } },
    each(7, function(i)
      return kit.Image { name = "Entry" .. i, bind = "FqzsWindow.historyIcons[]", size = 50, at = { -160 + (i - 1) * 62, 0 },
                         active = false, i == 1 and kit.Image { kit.art.ring(60, 4, "gold"), name = "Newest", size = 58 } or nil }
    end) }
end

local function wait_panel()
  return kit.Box { name = "WaitNextPanel", bind = "waitNextPanel", size = { 540, 150 }, radius = 30, fill = "#0b2a12e6",
                   stroke = "#ffdf7e", at = { 0, -230 }, active = false,
    FqzsWaitNextPanel { point0 = "WaitNextPanel/Dots/Dot0", point1 = "WaitNextPanel/Dots/Dot1" },
    kit.Text { text("The draw is on. Your seat waits for the next round.", "开奖中，请等待下一局"), width = 480, at = { 0, 36 } },
    kit.Text { "0", name = "CountDown", bind = "FqzsWindow.waitTick", style = "win", fontSize = 40, width = 100, at = { 0, -30 },
               FqzsTick { txt_Tick = "." } },
    node { name = "Dots", at = { 80, -30 },
      kit.Text { "•", name = "Dot0", style = "win", fontSize = 30, width = 20 },
      kit.Text { "•", name = "Dot1", style = "win", fontSize = 30, width = 20, at = { 22, 0 } } } }
end

local function multiple(name, bind, at)
  return kit.Text { "x0", name = name, bind = "FqzsWindow." .. bind, style = "win", fontSize = 32, width = 140, at = at }
end

local function result_panel()
  return node { name = "ShowResultPanel", bind = "FqzsWindow.resultPanel", at = { 0, 750 },
    kit.Box { name = "Frame", size = { 760, 420 }, radius = 36, fill = svg.linear { "#1f6a30", "#0c3a18" }, stroke = gold,
      kit.Text { text("This round", "本局结果"), style = "title", width = 400, at = { 0, 168 } } },
    node { name = "SpecialLottery", bind = "FqzsWindow.specialLottery", at = { 0, 30 }, active = false,
      kit.Rays { size = 340, alpha = 0.5 },
      kit.Image { name = "Icon", bind = "FqzsWindow.specialIcon", size = 170 } },
    node { name = "SharkLottery", bind = "FqzsWindow.sharkLottery", at = { -230, 30 }, active = false,
      kit.Image { name = "SharkType", bind = "FqzsWindow.sharkFrame", size = 200,
        kit.Image { name = "Icon", bind = "FqzsWindow.sharkIcon", size = 140, at = { 0, 12 } },
        multiple("Multiple", "sharkMultiple", { 0, -72 }) } },
    node { name = "CommonLottery", bind = "FqzsWindow.commonLottery", at = { 0, 30 },
      node { name = "Animal", at = { -110, 0 },
        kit.Image { name = "Icon", bind = "FqzsWindow.animalIcon", size = 140, at = { 0, 12 } },
        multiple("Multiple", "animalMultiple", { 0, -72 }) },
      node { name = "Type", at = { 110, 0 },
        kit.Image { name = "Icon", bind = "FqzsWindow.kindIcon", size = 140, at = { 0, 12 } },
        multiple("Multiple", "kindMultiple", { 0, -72 }) } },
    kit.Field { text("Win", "赢得"), name = "ResultNum", captionWidth = 70, at = { -150, -160 },
      kit.Text { "0", name = "Num", bind = "FqzsWindow.resultNum", style = "win", fontSize = 30, width = 150, align = "left" } },
    kit.Field { text("Bet", "下注"), name = "AllBetNum", captionWidth = 70, at = { 170, -160 },
      kit.Text { "0", name = "Num", bind = "FqzsWindow.allBetNum", style = "amount", fontSize = 26, width = 150, align = "left" } } }
end

-- The lamp ring that scripts drive, over everything while they show it: its 28 slots, clockwise from the top
-- left corner of a frame nine slots wide and seven high.
local SLOTS = { 100, 0, 0, 0, 1, 1, 1, 8, 4, 4, 4, 5, 5, 5, -100, 6, 6, 6, 7, 7, 7, 88, 9, 9, 9, 10, 10, 10 }
local COLUMNS, ROWS, PITCH = 9, 7, 84

local function slot_at(k) return art.frame_slot(k, COLUMNS, ROWS, PITCH) end

-- Lamp k starts on slot k; each move takes it to the place of lamp k + 1. Lamp 4 is the head, and the
-- chain runs from it round to lamp 3, the last behind it.
local function lamp(k)
  local n = #SLOTS
  return kit.Image { "lamp_light", name = "Lamp" .. k, size = 92, at = slot_at(k), active = false,
    FksgTurntableNode { iHead = k == 4, areaId = SLOTS[k + 1], targetNode = "TurntableMask/Lamp" .. (k + 1) % n,
                        nextNode = k ~= 3 and "TurntableMask/Lamp" .. (k + 1) % n or nil } }
end

local function lamp_panel()
  local slots, lamps = {}, {}
  for k = 0, #SLOTS - 1 do
    table.insert(slots, kit.Image { "lamp_slot", name = tostring(SLOTS[k + 1]), size = 78, at = slot_at(k),
      kit.Image { "images/Animal_" .. SLOTS[k + 1], name = "Icon", size = 62 } })
    table.insert(lamps, lamp(k))
  end
  local emblem = { size = { 200, 200 }, table.unpack(emblems.birds_and_beasts()) }
  return node { name = "LampPanel", at = { 0, -10 }, active = false,
    FqzsIsTheLotteryPanel { flyEnd = { 0, 330, 0 } }, LampRing {},
    -- The table dims behind the ring, which takes every tap while it shows, over the whole screen at every shape.
    kit.Dimmer { name = "Shade", alpha = 0.65 },
    kit.Box { name = "Board", size = { COLUMNS * PITCH + 30, ROWS * PITCH + 30 }, radius = 30,
              fill = svg.linear { "#1f6a30", "#0c3a18" }, stroke = "#ffdf7e" },
    kit.Box { name = "Inner", size = { (COLUMNS - 2) * PITCH - 14, (ROWS - 2) * PITCH - 14 }, radius = 24,
              fill = svg.radial { "#3f9a3acc", "#0c3a18ee" }, stroke = "#ffdf7e66",
      kit.Image { emblem, name = "Emblem", size = 250, at = { 0, 30 } },
      kit.Text { text("Birds & Beasts", "飞禽走兽"), name = "Title", style = "outlined", fontSize = 40, width = 460,
                 color = "gold", at = { 0, -140 } } },
    node { name = "Turntable", slots },
    node { name = "TurntableMask", lamps },
    node { name = "Result", each(2, function(i)
      return kit.Image { "lamp_marker", name = "Marker" .. i, size = 96, active = false }
    end) } }
end

window("FqzsWindow", kit.Screen { script = "FqzsWindow", background = false,
  betting(),
  result_panel(),
  wait_panel(),
  strip(),
  tables.player(),
  kit.RoundButton { "exit", name = "ExitBtn", tap = "ExitRoomBtnOnClick", size = 64, anchor = "top-left", margin = { 16, 18 } },
  kit.RoundButton { "gear", name = "SettingBtn", tap = "settingHandle", size = 56, anchor = "top-right", margin = { 16, 22 } },
  kit.Group { name = "ChatPanel", size = { 56, 56 }, anchor = "top-right", margin = { 86, 22 },
    kit.RoundButton { "chat", name = "chatBtn", bind = "chatBtn", tap = "chatHandler", size = 56 } },
  tables.standing(),
  tables.help(text(
    "Choose a chip and tap an area to stake it; each tap is placed at once. Bet on the animals, on birds or beasts, or on " ..
    "the shark, but not on birds and beasts both in one round. When betting closes the ring of animals spins and stops on " ..
    "the draw: the animal and its kind pay their multiples. The silver shark pays 24 times, the gold shark the multiple " ..
    "shown, and after a shark the ring's animal pays too. A cross means the house takes every bet, a money bag that it " ..
    "pays every bet. Repeat places last round's bets again; Auto repeats them each round.",
    "选择筹码并点击区域下注，每次点击立即下注。可押动物、飞禽或走兽、鲨鱼，但同一局不能同时押飞禽和走兽。停止下注后动物转盘转动，" ..
    "停在开奖结果上：该动物及其种类按倍数赔付。银鲨赔24倍，金鲨按显示的倍数赔付，鲨鱼之后的动物也会赔付。叉表示庄家通杀，" ..
    "钱袋表示庄家通赔。续押重复上一局的下注；自动每局重复。")),
  tables.chip_prefabs(),
  lamp_panel() })
