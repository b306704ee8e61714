-- Jssk's table, and its wheel of 24 icons under a travelling light.
local art = require "games.wheels.common.art"
local tables = require "games.wheels.common.table"

local PLAIN = { 0, 1, 2, 3, 5, 6, 7, 8, 10, 11, 12, 13 }
local ICONS = 24
local WHEEL_LAYER = 27
local WHEEL_PIXELS = 800
local LAMPS = { "J", "S", "K", "✕", "★", "JSK" }

-- Icon k stands for area PLAIN[k mod 12 + 1]; the first twelve are the left ones. Its stop number is
-- (24 - k) mod 24, so that the light comes to rest over it.
local function icon(k)
  local area = PLAIN[k % 12 + 1]
  return kit.Image { "area_" .. area, name = "Icon" .. k, bind = "iconTexList[]", size = 78,
                     JsskTurntableSet { iLeft = k < 12, inputKey = area, outputKey = (ICONS - k) % ICONS } }
end

-- Mask 0 is the light: it is clear, and its ring travels with it.
local function mask(k)
  return kit.Image { kit.art.disc("dark", 84), name = tostring(PLAIN[k % 12 + 1]), bind = "iconMaskList[]", size = 84,
                     color = "#000000", alpha = 0.667,
    k == 0 and kit.Image { kit.art.ring(100, 8, "gold"), name = "Light", size = 100, with = { depth = 1 },
                           kit.Pulse { scale = 1.08, seconds = 0.3 } } or nil }
end

local function lamp(i)
  local x = (i - 3.5) * 92
  return kit.Box { name = "Lamp" .. i, bind = "dprIconList[]", style = "pill", size = { 84, 44 }, at = { x, -350 },
                   fill = svg.linear { "#ff9a3d", "#b3163a" }, stroke = "#ffdf7e",
    kit.Text { LAMPS[i], style = "outlined", fontSize = 22, width = 76, color = "gold" } }
end

-- One of the model's two tubes; its object's depth scale stretches it towards the player.
local function tube(name, x)
  return node { name = name, bind = "IsTheLotteryPanel." .. (name == "LeftTwoParent" and "leftTwoTrans" or "rightTwoTrans"),
                at = { x, -300, 0 },
    node { name = "Tube", rotation = { 90, 0, 0 },
      MeshRenderer { shape = { kind = "Cylinder", size = { 70, 14, 70 }, columns = 24 },
                     material = { shader = "Lit", tint = "#ffc94a" } } } }
end

-- The wheel stands in a space of its own, far below the table and on its own layer, leaning back a little;
-- its perspective camera draws it into the picture that "WheelView" shows.
local function model(icons, masks)
  return node { name = "WheelSpace", at = { 0, -20000 }, layer = WHEEL_LAYER,
    node { name = "WheelCamera", bind = "IsTheLotteryPanel.wheelCamera", at = { 2, -32, -1100 },
      Camera { orthographic = false, fieldOfView = 40, farClip = 4000, layerMask = 1 << WHEEL_LAYER } },
    node { name = "Wheel", rotation = { 16, 0, 0 },
      kit.Image { kit.art.ring(720, 26, "gold"), name = "Rim", size = 700, at = { 2, -32 } },
      kit.Image { kit.art.disc("purple", 470), name = "Hub", size = 470, at = { 2, -32 } },
      node { name = "Turntable", icons },
      node { name = "TurntableMask", bind = "IsTheLotteryPanel.ring", masks } },
    node { name = "3DModel", node { name = "Model", tube("LeftTwoParent", -330), tube("RightTwoParent", 334) } } }
end

-- The clip of a single win: the area's icon hops and turns in the frame's corner, wavering as it goes.
-- One state for each area that can win alone, named by its id.
local function video()
  local clips = {}
  for _, area in ipairs(PLAIN) do
    clips[tostring(area)] = clip { length = 1.2, loop = true, tracks = {
      { pictures = { "area_" .. area } },
      { field = "scale", times = { 0, 0.3, 0.6, 1.2 }, values = { 0.7, 1.15, 1, 0.7 }, eases = { "OutBack", "InOutSine", "InOutSine" } },
      { field = "rotation.y", times = { 0, 0.6, 1.2 }, values = { 0, 180, 360 } } } }
  end
  return kit.Image { name = "Video", bind = "IsTheLotteryPanel.videoAnim", size = 70, at = { -98, 150 }, active = false,
                     Animator { clips = clips, defaultClip = "0", playOnEnable = false } }
end

local function wheel()
  local icons, masks, lamps = {}, {}, {}
  for k = 0, ICONS - 1 do
    table.insert(icons, icon(k))
    table.insert(masks, mask(k))
  end
  for i = 1, #LAMPS do table.insert(lamps, lamp(i)) end
  return node { name = "IsTheLotteryPanel", bind = "lotteryingPanel", at = { 0, 30 }, scale = 0.92, active = false,
    IsTheLotteryPanel {},
    kit.Image { name = "WheelView", bind = "IsTheLotteryPanel.wheelView", size = WHEEL_PIXELS, at = { 2, -32 } },
    node { name = "Anim",
      kit.Image { "noto:party-popper", name = "CutQi", bind = "IsTheLotteryPanel.caiQiAnim", size = 110, at = { 2, 120 },
                  active = false,
        ClipPlayer { playOnEnable = false, clips = { newAnimation = clip { length = 1.8, tracks = {
          { field = "scale", times = { 0, 0.35, 0.7, 1.8 }, values = { 0.3, 1.3, 1, 1 }, eases = { "OutBack" } },
          { field = "rotation.z", times = { 0, 0.35, 0.7 }, values = { -25, 12, 0 } },
          { field = "alpha", times = { 0, 1.3, 1.8 }, values = { 1, 1, 0 } } } } } } },
      kit.Text { text("Drawing…", "开奖中…"), name = "normalIsTheLotteryPanel", bind = "IsTheLotteryPanel.normalAnim",
                 style = "display", fontSize = 40, width = 400, at = { 2, -32 }, active = false, kit.Blink { seconds = 1 } },
      kit.Text { text("Special draw!", "特殊开奖！"), name = "specialIsTheLotteryPanel", bind = "IsTheLotteryPanel.specialAnim",
                 style = "win", fontSize = 44, width = 420, at = { 2, -32 }, active = false, kit.Pulse { scale = 1.12 } } },
    model(icons, masks),
    node { name = "DPR", lamps },
    node { name = "AnimPanel", at = { 2, -32 },
      node { name = "circle", bind = "IsTheLotteryPanel.circle", active = false,
        kit.Glow { size = 420, color = "#ffe066" } },
      node { name = "icon", at = { -66, 0 },
        kit.Image { name = "Left", bind = "IsTheLotteryPanel.leftHalf", size = { 132, 264 }, active = false },
        kit.Image { name = "Right", bind = "IsTheLotteryPanel.rightHalf", size = { 132, 264 }, active = false, flip = "Horizontal" },
        kit.Image { name = "Result", bind = "IsTheLotteryPanel.resultIcon", size = 160, at = { 66, 0 }, active = false } },
      node { name = "multiple", bind = "IsTheLotteryPanel.multiple", at = { 0, -168 }, active = false,
        kit.Text { "x1", name = "num", bind = "IsTheLotteryPanel.multipleNum", style = "win", fontSize = 48, width = 200 },
        kit.Image { kit.art.bar("gold", 10), name = "underline", bind = "IsTheLotteryPanel.multipleUnderline",
                    size = { 200, 10 }, at = { 0, -32 } } },
      kit.Text { text("Whole table!", "全场通吃通赔！"), name = "AllLottery", bind = "IsTheLotteryPanel.allLottery",
                 style = "win", fontSize = 50, width = 440, active = false, kit.Pulse { scale = 1.1 } } },
    node { name = "VideoPanel", at = { 2, -32 },
      kit.Box { name = "VideoFarme", bind = "IsTheLotteryPanel.videoMask", size = { 300, 80 }, at = { 0, 150 }, radius = 24,
                fill = "#140a30e6", stroke = "#ffdf7e", active = false,
        kit.Text { text("Winner!", "中奖！"), style = "win", fontSize = 34, width = 190, at = { 44, 0 } } },
      video() },
    node { name = "Mid", at = { 2, -32 },
      kit.Image { name = "Line", bind = "IsTheLotteryPanel.midPicture", size = { 260, 64 }, active = false },
      each(4, function(i)
        return kit.Image { "noto:sparkles", name = "Flip" .. i, bind = "IsTheLotteryPanel.midIcons[]", size = 56,
                           at = { (i - 2.5) * 70, -70 }, active = false }
      end) } }
end

-- Ten entries, newest on the left: a letter above, a picture below.
local function board()
  return each(10, function(i)
    local x = (i - 5.5) * 50
    return { kit.Image { name = "Up" .. i, bind = "historyLetters[]", size = { 46, 30 }, at = { x, 24 }, active = false },
             kit.Image { name = "Down" .. i, bind = "historyPictures[]", size = 40, at = { x, -22 }, active = false } }
  end)
end

window("JsskWindow", tables.window {
  script = "JsskWindow",
  undo = "ResetBtnOnClick",
  show = wheel(),
  board = board(),
  rules = text(
    "Choose a chip and tap an area to stake it; each tap is placed at once. When betting closes the wheel turns, and the " ..
    "light comes to rest on an icon: that area pays its multiple. J, S and K light their lamps and pay beside the icon. " ..
    "A cross means the house takes every bet, a star that it pays every bet. Double doubles your stakes until you confirm; " ..
    "Clear takes them all back; Repeat places last round's bets again; Auto repeats them each round.",
    "选择筹码并点击区域下注，每次点击立即下注。停止下注后转盘转动，光标停在某个图标上，该区域按倍数赔付。J、S、K点亮对应的灯并额外赔付。" ..
    "叉表示庄家通杀，星表示庄家通赔。加倍会把下注翻倍，确认后生效；清零撤回全部下注；续押重复上一局的下注；自动每局重复。"),
})
