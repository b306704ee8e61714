-- Jssk's table, and its wheel of 24 icons under a travelling light.
local art = require "games.wheels.common.art"
local tables = require "games.wheels.common.table"
local stand = require "games.wheels.jssk.stand"

local PLAIN = { 0, 1, 2, 3, 5, 6, 7, 8, 10, 11, 12, 13 }
local ICONS = 24
local WHEEL_LAYER = 27
-- The picture of the wheel reaches below it, down the base of its stand to the foot of a tall screen.
local WHEEL_PIXELS = { 1120, 968 }
local VIEW_Y = -116
local VIEW_ANGLE = 2 * math.deg(math.atan(WHEEL_PIXELS[2] / 2, 1100))
local RIM = 346
local LEG_HEIGHT, LEG_SPREAD = 380, 440
local HALF_LEVEL = 98
-- The lamps of the specials stand along the front of the base.
local LAMP_Y = -406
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
  return kit.Box { name = "Lamp" .. i, bind = "dprIconList[]", style = "pill", size = { 84, 44 }, at = { x, LAMP_Y },
                   fill = svg.linear { "#ff9a3d", "#b3163a" }, stroke = "#ffdf7e",
    kit.Text { LAMPS[i], style = "outlined", fontSize = 22, width = 76, color = "gold" } }
end

-- One of the model's two legs, from the axle down to the base; its object's depth scale thickens it.
local function leg(name, side)
  return node { name = name, bind = "IsTheLotteryPanel." .. (side < 0 and "leftTwoTrans" or "rightTwoTrans"),
                at = { 2, -32, 90 },
    MeshRenderer { mesh = stand.leg(side, LEG_HEIGHT, LEG_SPREAD), material = { shader = "Lit" } } }
end

-- The wheel stands in a space of its own, far below the table and on its own layer, leaning back a little
-- on its stand; its perspective camera draws it into the picture that "WheelView" shows.
local function model(icons, masks)
  return node { name = "WheelSpace", at = { 0, -20000 }, layer = WHEEL_LAYER,
    node { name = "WheelCamera", bind = "IsTheLotteryPanel.wheelCamera", at = { 2, VIEW_Y, -1100 },
      Camera { orthographic = false, fieldOfView = VIEW_ANGLE, farClip = 4000, layerMask = 1 << WHEEL_LAYER } },
    node { name = "Wheel", rotation = { 16, 0, 0 },
      node { name = "Drum", at = { 2, -32 }, MeshRenderer { mesh = stand.wheel(RIM), material = { shader = "Lit" } } },
      node { name = "Turntable", icons },
      node { name = "TurntableMask", bind = "IsTheLotteryPanel.ring", masks } },
    node { name = "3DModel",
      node { name = "Base", at = { 2, -32 - LEG_HEIGHT - 8, 90 },
        MeshRenderer { mesh = stand.base(2 * LEG_SPREAD + 160, 200), material = { shader = "Lit" } } },
      node { name = "Model", leg("LeftTwoParent", -1), leg("RightTwoParent", 1) } } }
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
  return kit.Image { name = "Video", bind = "IsTheLotteryPanel.videoAnim", size = 70, at = { -98, 188 }, active = false,
                     Animator { clips = clips, defaultClip = "0", playOnEnable = false } }
end

local function frames(prefix, count)
  local names = {}
  for i = 1, count do names[i] = prefix .. i end
  return names
end

local RIBBONS = { "#ff5a6e", "#ffd25a", "#5fd0ff", "#8cff6a", "#c07bff" }

-- The coloured flags, a plain draw's chase of bulbs round the hub, and a special draw's star in turning rays.
local function celebrations()
  return {
    node { name = "CutQi", bind = "IsTheLotteryPanel.caiQiAnim", at = { 2, 60 }, active = false,
      ClipPlayer { playOnEnable = false, clips = { newAnimation = clip { length = 1.8, tracks = {
        { path = "Popper", field = "scale", times = { 0, 0.35, 0.7 }, values = { 0.3, 1.3, 1 }, eases = { "OutBack" } },
        { path = "Popper", field = "rotation.z", times = { 0, 0.35, 0.7 }, values = { -25, 12, 0 } },
        { path = "Popper", field = "alpha", times = { 0, 1.3, 1.8 }, values = { 1, 1, 0 } } } } } },
      kit.Image { "noto:party-popper", name = "Popper", size = 110 },
      node { name = "Ribbons", ParticleSystem { picture = "anim/ribbon", loop = false, rate = 0, burst = 46, duration = 1.8,
        life = { 1.1, 1.7 }, speed = { 260, 520 }, direction = 90, spread = 150, size = { 9, 14 },
        rotation = { 0, 360 }, spin = { -360, 360 }, tumble = { 180, 540 }, gravity = { 0, -520 }, drag = 0.6,
        colors = RIBBONS, fadeOut = 0.3 } } },
    node { name = "normalIsTheLotteryPanel", bind = "IsTheLotteryPanel.normalAnim", at = { 2, -32 }, active = false,
      kit.Image { name = "Chase", size = 240,
        ClipPlayer { clips = { chase = clip { length = 0.8, loop = true, tracks = { { pictures = frames("anim/chase", 8) } } } } } },
      node { name = "Sparks", ParticleSystem { picture = "anim/spark", additive = true, prewarm = true, rate = 14,
        source = "Ring", area = { 216, 216 }, outward = true, life = { 0.5, 0.9 }, speed = { 20, 60 }, size = { 10, 20 },
        colors = { "#fff3b0", "#ffd25a" }, fadeIn = 0.2, fadeOut = 0.5 } },
      kit.Text { text("Drawing…", "开奖中…"), name = "Caption", style = "display", fontSize = 34, width = 360, at = { 0, -150 } } },
    node { name = "specialIsTheLotteryPanel", bind = "IsTheLotteryPanel.specialAnim", at = { 2, -32 }, active = false,
      kit.Image { "anim/rays", name = "Rays", size = 420, additive = true,
        ClipPlayer { clips = { turn = clip { length = 6, loop = true, tracks = {
          { field = "rotation.z", times = { 0, 6 }, values = { 0, -360 } } } } } } },
      node { name = "Burst", ParticleSystem { picture = "anim/spark", additive = true, rate = 36, source = "Disc",
        area = { 60, 60 }, outward = true, life = { 0.7, 1.3 }, speed = { 160, 320 }, size = { 14, 30 },
        spin = { -180, 180 }, drag = 0.8, colors = { "#fff3b0", "#ffd25a", "#ff9a3d" }, fadeOut = 0.5 } },
      kit.Image { name = "Star", size = 200,
        ClipPlayer { clips = { glint = clip { length = 1.2, loop = true, tracks = {
          { pictures = frames("anim/star", 6) },
          { field = "scale", times = { 0, 0.6, 1.2 }, values = { 0.92, 1.06, 0.92 }, ease = "InOutSine" } } } } } },
      kit.Text { text("Special draw!", "特殊开奖！"), name = "Caption", style = "win", fontSize = 40, width = 420,
                 at = { 0, -150 } } } }
end

local function wheel()
  local icons, masks, lamps = {}, {}, {}
  for k = 0, ICONS - 1 do
    table.insert(icons, icon(k))
    table.insert(masks, mask(k))
  end
  for i = 1, #LAMPS do table.insert(lamps, lamp(i)) end
  return node { name = "IsTheLotteryPanel", bind = "lotteryingPanel", at = { 0, 30 }, scale = 0.92, active = false,
    IsTheLotteryPanel { wheelPixels = WHEEL_PIXELS },
    kit.Image { name = "WheelView", bind = "IsTheLotteryPanel.wheelView", size = WHEEL_PIXELS, at = { 2, VIEW_Y } },
    node { name = "Anim", celebrations() },
    model(icons, masks),
    node { name = "DPR", lamps },
    node { name = "AnimPanel", at = { 2, -32 },
      node { name = "circle", bind = "IsTheLotteryPanel.circle", active = false,
        kit.Glow { size = 420, color = "#ffe066" } },
      -- The halves start at heights 40 apart; their holders bring them level, so that they close into a circle.
      node { name = "icon", at = { -66, -HALF_LEVEL },
        node { name = "LeftHolder", at = { 0, HALF_LEVEL - 78 },
          kit.Image { name = "Left", bind = "IsTheLotteryPanel.leftHalf", size = { 132, 264 }, active = false } },
        node { name = "RightHolder", at = { 0, HALF_LEVEL - 118 },
          kit.Image { name = "Right", bind = "IsTheLotteryPanel.rightHalf", size = { 132, 264 }, active = false,
                      flip = "Horizontal" } },
        kit.Image { name = "Result", bind = "IsTheLotteryPanel.resultIcon", size = 160, at = { 66, HALF_LEVEL }, active = false } },
      node { name = "multiple", bind = "IsTheLotteryPanel.multiple", at = { 0, -168 }, active = false,
        kit.Text { "x1", name = "num", bind = "IsTheLotteryPanel.multipleNum", style = "win", fontSize = 48, width = 200 },
        kit.Image { kit.art.bar("gold", 10), name = "underline", bind = "IsTheLotteryPanel.multipleUnderline",
                    size = { 200, 10 }, at = { 0, -32 } } },
      node { name = "AllLottery", bind = "IsTheLotteryPanel.allLottery", active = false,
        kit.Text { text("The house takes all!", "通杀！"), name = "TakesAll", bind = "IsTheLotteryPanel.takesAll",
                   style = "win", fontSize = 50, width = 440, active = false, kit.Pulse { scale = 1.1 } },
        kit.Text { text("The house pays all!", "通赔！"), name = "PaysAll", bind = "IsTheLotteryPanel.paysAll",
                   style = "win", fontSize = 50, width = 440, active = false, kit.Pulse { scale = 1.1 } } } },
    node { name = "VideoPanel", at = { 2, -32 },
      kit.Box { name = "VideoFarme", bind = "IsTheLotteryPanel.videoMask", size = { 300, 80 }, at = { 0, 188 }, radius = 24,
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
  toasts = 140,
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
