-- Mfbs's table, and its wheel of 24 gems between two magic circles.
local tables = require "games.wheels.common.table"

local PLAIN = { 0, 1, 2, 3, 5, 6, 7, 8, 10, 11, 12, 13 }
local ICONS, RADIUS = 24, 262

-- Icon k stands for area PLAIN[k mod 12 + 1]; it lies 15 (k + 5) degrees anticlockwise from the pointer, so
-- that it comes under the pointer when the wheel rests at -15 (k + 5) degrees.
local function icon(k)
  local area = PLAIN[k % 12 + 1]
  local turn = math.rad(15 * (k + 5))
  return kit.Image { "area_" .. area, name = "Gem" .. k, bind = { "iconTexList[]", "greyedIcons[]", "MfbsWindow.iconList[]" },
                     size = 74, at = { -RADIUS * math.sin(turn), RADIUS * math.cos(turn) },
                     MfbsTurntableSet { iLeft = k < 12, inputKey = area, outputKey = k } }
end

local function magic(x, name)
  return node { name = name, at = { x, -40 },
    kit.Image { kit.art.ring(200, 10, "blue"), name = "Circle", bind = "magicCircle[]", size = 200,
      each(6, function(i)
        local turn = math.rad(60 * i)
        return kit.Image { "noto:sparkles", size = 30, at = { 100 * math.sin(turn), 100 * math.cos(turn) } }
      end) },
    node { name = "Anim", bind = "circleAnims[]", kit.Image { "noto:crystal-ball", size = 110, kit.Pulse { scale = 1.08 } } },
    kit.Image { name = "kaijiangtex", bind = "resultPictures[]", size = 130, active = false } }
end

local function lines()
  return node { name = "line_ffect", MfbsResultEffect {},
    node { name = "Center", bind = "centerObj", active = false, kit.Glow { size = 260, color = "#7affe8" } },
    each(ICONS, function(i)
      return kit.Image { kit.art.bar("blue", 8), name = "Line" .. i, bind = "normalParticle[]", size = { 8, 100 },
                         pivot = "bottom", active = false, additive = true }
    end),
    each(6, function(i)
      return kit.Image { kit.art.bar("gold", 12), name = "Special" .. i, bind = "specialParticle[]", size = { 12, 100 },
                         pivot = "bottom", active = false, additive = true }
    end),
    each(ICONS, function(i)
      return kit.Image { "kit/glow", name = "Point" .. i, bind = "pointParticle[]", size = 90, color = "#aaffee",
                         active = false, additive = true }
    end) }
end

local function wheel()
  local icons = {}
  for k = 0, ICONS - 1 do table.insert(icons, icon(k)) end
  return node { name = "IsTheLotteryPanel", bind = "lotteryingPanel", at = { 0, 10 }, active = false,
    MfbsIsTheLotteryPanel { betPanel = "MyBetPanel", bottomPanel = "BottomPanel", resultEffect = "line_ffect" },
    node { name = "Start", bind = "startEffect", active = false,
      kit.Burst { size = 700, color = "#7affe8" }, kit.Rays { size = 760, alpha = 0.5 } },
    node { name = "Pink", bind = "pinkPointPar", active = false, kit.Sparkle { size = 640, color = "#ff8ad4", count = 12 } },
    kit.Image { kit.art.ring(640, 30, "blue"), name = "Rim", size = 640 },
    kit.Image { kit.art.disc("dark", 430), name = "Hub", size = 430 },
    node { name = "Turntable", node { name = "Zero", bind = "wheel", icons } },
    kit.Glyph { "down", name = "Pointer", color = "gold", size = 60, at = { 0, 318 } },
    node { name = "shoushi", magic(-160, "Left"), magic(160, "Right") },
    node { name = "Gemini", bind = "geminiAnim", active = false, at = { 0, 104 },
      kit.Text { text("The gems are turning", "宝石转动中"), style = "display", fontSize = 30, width = 290, kit.Blink {} } },
    node { name = "Jewels", bind = "jewelryParticle", active = false, kit.CoinShower { size = { 600, 400 } } },
    lines(),
    node { name = "Mid", each(5, function(i)
      return kit.Image { "noto:sparkles", name = "Mid" .. i, bind = "midIcons[]", size = 40, at = { (i - 3) * 60, -200 },
                         active = false }
    end) } }
end

local function board()
  return each(10, function(i)
    local x = (i - 5.5) * 50
    return { kit.Image { name = "Up" .. i, bind = "historyMarks[]", size = { 46, 32 }, at = { x, 24 }, active = false },
             kit.Image { name = "Down" .. i, bind = "historyPictures[]", size = { 46, 34 }, at = { x, -22 }, active = false } }
  end)
end

window("MfbsWindow", tables.window {
  toasts = 140,
  script = "MfbsWindow",
  undo = "RepealBtnOnClick",
  wait_spins = true,
  show = wheel(),
  board = board(),
  rules = text(
    "Choose a chip and tap a gem to stake it; each tap is placed at once. When betting closes the wheel turns and stops " ..
    "under the pointer: that gem pays its multiple. Fire, water and thunder are the special gems and show in the magic " ..
    "circles. A cross means the house takes every bet, a star that it pays every bet. Double doubles your stakes until " ..
    "you confirm, and Undo steps the double back; Clear takes every bet back; Repeat and Auto place last round's bets again.",
    "选择筹码并点击宝石下注，每次点击立即下注。停止下注后转盘转动，停在指针下的宝石按倍数赔付。火、水、雷是特殊宝石，显示在魔法阵中。" ..
    "叉表示庄家通杀，星表示庄家通赔。加倍会把下注翻倍，确认后生效，撤销可退回加倍；清零撤回全部下注；续押和自动重复上一局的下注。"),
})
