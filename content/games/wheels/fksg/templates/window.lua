-- Fksg's table, and its ring of 24 slots under a running light.
local art = require "games.wheels.common.art"
local tables = require "games.wheels.common.table"

-- The ring's areas, slot by slot: each column's ids side by side, the columns in order, twice over. The stop
-- rule in the code reads the same order from the slots' names.
local RING = { 0, 5, 10, 1, 6, 11, 2, 7, 12, 3, 8, 13, 0, 5, 10, 1, 6, 11, 2, 7, 12, 3, 8, 13 }
local SLOTS = #RING
local COLUMNS, ROWS = 9, 5
local PITCH, SLOT = 98, 90
-- The light's tail: the head, then the lamps behind it fading out; the rest glow faintly.
local TAIL = { 1, 0.72, 0.5, 0.32, 0.18, 0.1 }
local FAINT = 0.05

local function slot_at(k) return art.frame_slot(k, COLUMNS, ROWS, PITCH) end

local function slot(k)
  local area = RING[k + 1]
  return kit.Image { "slot_" .. art.row_names[art.row_of(area)], name = tostring(area), bind = "LampRing.slots[]", size = SLOT,
                     at = slot_at(k),
    kit.Image { "area_" .. area, name = "Icon", size = 68 } }
end

-- Lamp k starts on slot (24 - k) mod 24, behind the head; its chain runs to lamp k + 1, and it takes the place
-- of lamp k - 1.
local function lamp(k)
  return kit.Image { "lamp", name = "Lamp" .. k, bind = "LampRing.lamps[]", size = SLOT + 16, at = slot_at((SLOTS - k) % SLOTS),
                     alpha = TAIL[k + 1] or FAINT,
    FksgTurntableNode { iHead = k == 0, areaId = RING[(SLOTS - k) % SLOTS + 1],
                        targetNode = "TurntableMask/Lamp" .. (k - 1) % SLOTS,
                        nextNode = k < SLOTS - 1 and "TurntableMask/Lamp" .. (k + 1) or nil } }
end

local RIBBONS = { "#ff5a6e", "#ffd25a", "#5fd0ff", "#8cff6a", "#c07bff" }

local function ribbons(name, field, burst)
  return node { name = name, bind = "FksgIsTheLotteryPanel." .. field, active = false,
    node { name = "Ribbons", at = { 0, 120 }, ParticleSystem { picture = "anim/ribbon", loop = true, rate = burst, duration = 2,
      life = { 1.6, 2.4 }, speed = { 160, 320 }, direction = 90, spread = 160, size = { 9, 14 },
      rotation = { 0, 360 }, spin = { -360, 360 }, tumble = { 180, 540 }, gravity = { 0, -360 }, drag = 0.6,
      colors = RIBBONS, fadeOut = 0.4 } } }
end

-- The middle of the ring: the idle sign, the opening burst, the running caption, the special picture in its
-- frame and pulsing lights, the ribbons, the line lights and the winning slots' markers.
local function middle()
  local lights = {}
  for i = 0, 11 do
    local turn = math.rad(i * 30)
    table.insert(lights, kit.Image { "pulse_light", name = "Light" .. i, size = 30, scale = 0.55,
                                     at = { 112 * math.sin(turn), 112 * math.cos(turn) }, additive = true })
  end
  return {
    node { name = "Anim02", bind = "FksgIsTheLotteryPanel.anim02",
      kit.Glow { size = 360, color = "#ffd25a", alpha = 0.5 },
      kit.Text { text("Fruit Frenzy", "疯狂水果"), style = "display", fontSize = 56, width = 520, at = { 0, 40 },
                 kit.Pulse { scale = 1.04, seconds = 1.4 } },
      kit.Row { gap = 18, at = { 0, -48 },
        kit.Image { "area_4", size = 64 }, kit.Image { "area_9", size = 64 }, kit.Image { "area_14", size = 64 } } },
    node { name = "StartAnim", bind = "FksgIsTheLotteryPanel.startAnim", active = false,
      ClipPlayer { playOnEnable = false, clips = { animation = clip { length = 1.4, tracks = {
        { field = "scale", times = { 0, 0.35, 0.7 }, values = { 0.4, 1.2, 1 }, eases = { "OutBack" } },
        { field = "alpha", times = { 0, 1, 1.4 }, values = { 1, 1, 0 } } } } } },
      kit.Rays { size = 620, alpha = 0.6 }, kit.Burst { size = 600, color = "#ffd25a" } },
    node { name = "RunAnim", bind = "FksgIsTheLotteryPanel.runAnim", at = { 0, -122 },
      ClipPlayer { playOnEnable = false, clips = { run = clip { length = 1, loop = true, tracks = {
        { path = "Caption", field = "alpha", times = { 0, 0.5, 1 }, values = { 1, 0.35, 1 } } } } } },
      kit.Text { text("The light is running…", "光标转动中…"), name = "Caption", style = "heading", fontSize = 26, width = 420 } },
    node { name = "Mid",
      node { name = "norFrameAnim", bind = "FksgIsTheLotteryPanel.norFrameAnim", active = false,
        kit.Image { kit.art.ring(250, 10, "gold"), size = 250, kit.Spin { seconds = 8 } } },
      node { name = "specialAnim", bind = "FksgIsTheLotteryPanel.specialAnim", active = false,
        kit.Image { "anim/rays", size = 480, additive = true, kit.Spin { seconds = 6 } },
        kit.Image { kit.art.ring(260, 12, "gold"), size = 260, kit.Pulse { scale = 1.06, seconds = 0.6 } } } },
    node { name = "Light", bind = "FksgIsTheLotteryPanel.lights", lights },
    kit.Image { name = "SpecialLottery", bind = "FksgIsTheLotteryPanel.specialLottery", size = 180, active = false },
    ribbons("NormalCaiDai", "normalCaiDai", 10),
    ribbons("SpecialCaiDai", "specialCaiDai", 28),
    node { name = "LineLight", at = { 0, -94 },
      kit.Image { "line_light", name = "Idle", bind = "FksgIsTheLotteryPanel.lineLight[]", size = { 520, 26 }, color = "#ffdf7e",
                  alpha = 0.55, additive = true },
      kit.Image { "line_light", name = "Red", bind = "FksgIsTheLotteryPanel.lineLight[]", size = { 620, 34 }, color = "#ff6b6b",
                  additive = true, active = false, kit.Blink { seconds = 0.5 } },
      kit.Image { "line_light", name = "Green", bind = "FksgIsTheLotteryPanel.lineLight[]", size = { 620, 34 }, color = "#7dea6f",
                  additive = true, active = false, kit.Blink { seconds = 0.5 } } } }
end

local function markers()
  return each(4, function(i)
    return kit.Text { "x1", name = "ShowResult" .. (i - 1), bind = "FksgIsTheLotteryPanel.showResult[]", style = "win", fontSize = 40,
                      width = 110, active = false }
  end)
end

local function ring()
  local slots, lamps, overlays = {}, {}, {}
  for k = 0, SLOTS - 1 do
    table.insert(slots, slot(k))
    table.insert(lamps, lamp(k))
    table.insert(overlays, kit.Image { "bank_overlay", name = "Over" .. k, bind = "FksgIsTheLotteryPanel.showResults[]", size = SLOT,
                                       at = slot_at(k), active = false })
  end
  return node { name = "IsTheLotteryPanel", bind = "lotteryingPanel", at = { 0, -14 }, active = false,
    FksgIsTheLotteryPanel { betPanel = "MyBetPanel" }, LampRing {},
    kit.Box { name = "Board", size = { COLUMNS * PITCH + 40, ROWS * PITCH + 40 }, radius = 40,
              fill = svg.linear { "#3a1460f0", "#140a30f0" }, stroke = "#ffdf7e" },
    kit.Box { name = "Inner", size = { (COLUMNS - 2) * PITCH - 14, (ROWS - 2) * PITCH - 14 }, radius = 26,
              fill = svg.radial { "#5a2ab0cc", "#1a0a40ee" }, stroke = "#ffdf7e66" },
    node { name = "Centre", middle() },
    node { name = "Turntable", slots },
    node { name = "TurntableMask", lamps },
    node { name = "Overlays", overlays },
    node { name = "Markers", markers() } }
end

-- Ten entries, newest on the left: the specials' mark above, on its blue ground; below, the drawn shape, with a
-- single's icon on it.
local function board()
  return {
    node { name = "Up", each(10, function(i)
      return node { name = "Up" .. i, bind = "historyUp[]", at = { (i - 5.5) * 50, 24 }, active = false,
        kit.Image { name = "Ground", size = 40 },
        kit.Image { name = "Mark", size = 30 } }
    end) },
    node { name = "Down", each(10, function(i)
      return kit.Image { name = "Down" .. i, bind = "historyDown[]", size = 42, at = { (i - 5.5) * 50, -22 }, active = false,
        kit.Image { name = "Icon", bind = "historyIcons[]", size = 34, active = false } }
    end) } }
end

window("FksgWindow", tables.window {
  toasts = 140,
  script = "FksgWindow",
  undo = "RepealBtnOnClick",
  show = ring(),
  board = board(),
  waiting = text("The light is running. Your seat waits for the next round.", "开奖中，请等待下一局"),
  rules = text(
    "Choose a chip and tap an area to stake it; each tap is placed at once. When betting closes the light runs round the " ..
    "ring of fruits and stops on the draw: that area pays its multiple. A draw may light a whole row or a whole column, " ..
    "and the star, BAR and bell pay beside it. A cross means the house takes every bet, a star that it pays every bet. " ..
    "Double doubles your stakes until you confirm; Clear takes them all back; Repeat places last round's bets again; " ..
    "Auto repeats them each round.",
    "选择筹码并点击区域下注，每次点击立即下注。停止下注后光标沿水果转盘奔跑，停在开奖结果上，该区域按倍数赔付。" ..
    "开奖可能点亮整行或整列，星星、BAR、铃铛另外赔付。叉表示庄家通杀，星表示庄家通赔。加倍会把下注翻倍，确认后生效；" ..
    "清零撤回全部下注；续押重复上一局的下注；自动每局重复。"),
})
