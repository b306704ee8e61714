-- Zwbs's table inside its ring of 26 slots: an oval round the areas, the hole at the bottom and the door at the
-- top, every slot under a mask that the lit one's is clear of. The code names the slots from its table of the
-- ring and gives them their areas' pictures.
local tables = require "games.wheels.common.table"

local SLOTS = 26
local HOLE, DOOR = 9, 22
-- Where the two wide slots stand in the masks' parent; the code picks their masks by these places.
local HOLE_AT, DOOR_AT = { 9, -225 }, { 4, 378 }
local CENTRE = { (HOLE_AT[1] + DOOR_AT[1]) / 2, (HOLE_AT[2] + DOOR_AT[2]) / 2 }
local PLAIN, WIDE = { 112, 112 }, { 300, 126 }
local SHARE_PLAIN, SHARE_WIDE = 140, 330
-- The ring is a racetrack: two straights through the door and the hole, and a half circle at each end.
local RADIUS = (DOOR_AT[2] - HOLE_AT[2]) / 2
local STRAIGHT = (2 * SHARE_WIDE + (SLOTS - 2) * SHARE_PLAIN - 2 * math.pi * RADIUS) / 2
local RING_SCALE = 0.6
-- The areas' cards, whose middle the track is centred on, so that they lie inside its inner rim with the same room
-- above and below.
local TABLE_SCALE = 0.64

-- The point `along` the track from the middle of its bottom straight, going anticlockwise.
local function on_track(along)
  local total = 2 * STRAIGHT + 2 * math.pi * RADIUS
  along = along % total
  local half = STRAIGHT / 2
  if along < half then return { CENTRE[1] + along, CENTRE[2] - RADIUS } end
  along = along - half
  if along < math.pi * RADIUS then
    local a = -math.pi / 2 + along / RADIUS
    return { CENTRE[1] + half + RADIUS * math.cos(a), CENTRE[2] + RADIUS * math.sin(a) }
  end
  along = along - math.pi * RADIUS
  if along < STRAIGHT then return { CENTRE[1] + half - along, CENTRE[2] + RADIUS } end
  along = along - STRAIGHT
  if along < math.pi * RADIUS then
    local a = math.pi / 2 + along / RADIUS
    return { CENTRE[1] - half + RADIUS * math.cos(a), CENTRE[2] + RADIUS * math.sin(a) }
  end
  return { CENTRE[1] - half + (along - math.pi * RADIUS), CENTRE[2] - RADIUS }
end

-- The slots' places round the track, spaced by their widths along it: the hole in the middle of the bottom,
-- then on anticlockwise, slot after slot, to the door in the middle of the top and back round to the hole.
local function places()
  local at, along = {}, 0
  for step = 0, SLOTS - 1 do
    local slot = (HOLE + step) % SLOTS
    local share = (slot == HOLE or slot == DOOR) and SHARE_WIDE or SHARE_PLAIN
    if step > 0 then along = along + share / 2 end
    at[slot] = on_track(along)
    along = along + share / 2
  end
  at[HOLE], at[DOOR] = HOLE_AT, DOOR_AT
  return at
end
local AT = places()

local function slot(k)
  local wide = k == HOLE or k == DOOR
  return kit.Image { wide and (k == HOLE and "slot_hole" or "slot_door") or "area_0", name = "Slot" .. k, bind = "LampRing.slots[]",
                     size = wide and WIDE or PLAIN, at = AT[k], with = { depth = 2 },
    kit.Image { "slot_glow", name = "Glow", size = wide and { WIDE[1] + 30, WIDE[2] + 30 } or 146, active = false,
                with = { depth = 11 }, kit.Pulse { scale = 1.06, seconds = 0.5 } } }
end

local function frame(k)
  if k == HOLE or k == DOOR then return nil end
  return kit.Image { "slot_frame", name = "Frame" .. k, size = 125, at = AT[k], with = { depth = 1 } }
end

-- Mask k starts on slot k; its chain runs to mask k + 1, and it takes the place of mask k - 1.
local function mask(k)
  local wide = k == HOLE or k == DOOR
  return kit.Image { wide and (k == HOLE and "images/Hole_01" or "images/Door_02") or "images/black_01", name = "Mask" .. k,
                     bind = "LampRing.lamps[]", size = wide and { 320, 140 } or 125, at = AT[k], with = { depth = 5 },
    ZwbsTurntableNode { iHead = k == 0, targetNode = "TurntableMask/Mask" .. (k - 1) % SLOTS,
                        nextNode = k < SLOTS - 1 and "TurntableMask/Mask" .. (k + 1) or nil } }
end

local function middle()
  return node { name = "Anim", Panel { depth = 12 },
    node { name = "Anim01", bind = "ZwbsIsTheLotteryPanel.anim01", active = false,
      kit.Sparkle { name = "Sparks", size = { 900, 300 }, count = 10 },
      kit.Rays { name = "Rays", size = 560, alpha = 0.22 },
      kit.Image { "iamges/Battle_001", name = "Left", size = 192, at = { -340, 10 }, active = false, kit.Pulse { scale = 1.1, seconds = 0.4 } },
      kit.Image { "iamges/Battle_001", name = "Right", size = 192, at = { 340, 10 }, active = false, flip = "Horizontal",
                  kit.Pulse { scale = 1.1, seconds = 0.4 } },
      kit.Text { text("Battle!", "大战！"), name = "Caption", style = "win", fontSize = 54, width = 400, at = { 0, 190 }, active = false,
                 kit.Pulse {} } },
    node { name = "Anim02", bind = "ZwbsIsTheLotteryPanel.anim02", active = false,
      kit.Glow { size = 300, color = "#ffe066", alpha = 0.5, at = { 0, 22 } },
      -- The icon and its caption both stand inside the track's field, clear of its rim.
      kit.Image { "iamges/Icon0", name = "icon", bind = "ZwbsIsTheLotteryPanel.centreIcon", size = 170, at = { 0, 22 } },
      kit.Text { text("The legends are drawing…", "开奖中…"), name = "Caption", style = "heading", fontSize = 34, width = 600,
                 at = { 0, -98 }, kit.Blink { seconds = 1 } } } }
end

-- The result pictures: the area's badge in its turning frame with its multiple, over the hole; the pattern's
-- banner over the door.
local function results()
  local multiples = each(4, function(i)
    local turn = math.rad(45 + 90 * (i - 1))
    return kit.Text { "0", name = "Multiple" .. i, bind = "ZwbsIsTheLotteryPanel.resultMultiples[]", style = "outlined", fontSize = 30,
                      width = 70, color = "gold", at = { 92 * math.cos(turn), 92 * math.sin(turn) } }
  end)
  return node { name = "Results", Panel { depth = 13 },
    node { name = "ShowResult0", bind = "ZwbsIsTheLotteryPanel.showResult0", at = HOLE_AT, active = false,
      node { name = "bg", bind = "ZwbsIsTheLotteryPanel.resultFrame",
        kit.Image { "images/Result_0", name = "BG", bind = "ZwbsIsTheLotteryPanel.resultFrameBg", size = 230 }, multiples },
      kit.Image { "images/history0", name = "icon", bind = "ZwbsIsTheLotteryPanel.resultIcon", size = 116 } },
    node { name = "ShowResult1", bind = "ZwbsIsTheLotteryPanel.showResult1", at = DOOR_AT, active = false,
      kit.Image { "images/reward00", name = "BG", bind = "ZwbsIsTheLotteryPanel.rewardPicture", size = { 560, 147 }, kit.PopIn {} } } }
end

local function ring()
  local slots, frames, masks = {}, {}, {}
  for k = 0, SLOTS - 1 do
    table.insert(slots, slot(k))
    table.insert(frames, frame(k))
    table.insert(masks, mask(k))
  end
  local at = { -CENTRE[1] * RING_SCALE, tables.MIDDLE * TABLE_SCALE - CENTRE[2] * RING_SCALE }
  return node { name = "IsTheLotteryPanel", bind = "lotteryingPanel", at = at, scale = RING_SCALE,
    Panel { depth = 1 },
    ZwbsIsTheLotteryPanel {}, LampRing {},
    kit.Image { "ring_band", name = "Band", size = { STRAIGHT + 2 * RADIUS + 190, 2 * RADIUS + 190 }, at = CENTRE, with = { depth = 1 } },
    node { name = "Frames", frames },
    node { name = "Turntable", slots },
    node { name = "TurntableMask", bind = "ZwbsIsTheLotteryPanel.masks", active = false, masks },
    middle(),
    results() }
end

-- Ten entries, newest on the left: the specials above, the area or the pattern below.
local function board()
  return each(10, function(i)
    local x = (i - 5.5) * 50
    return { kit.Image { name = "Up" .. i, bind = "historyUp[]", size = 36, at = { x, 24 }, active = false },
             kit.Image { name = "Down" .. i, bind = "historyDown[]", size = 42, at = { x, -22 }, active = false } }
  end)
end

window("ZwbsWindow", tables.window {
  script = "ZwbsWindow",
  few = true,
  table_scale = TABLE_SCALE,
  toasts = 117,
  show = ring(),
  board = board(),
  waiting = text("The legends are drawing. Your seat waits for the next round.", "开奖中，请等待下一局"),
  rules = text(
    "Choose a chip and tap an area: your stake is placed at once, one bet a round. When betting closes the light runs " ..
    "round the ring of legends and stops on the draw: each drawn area pays its multiple. A pattern may follow, raising " ..
    "more slots: a whole colour, a legend's three areas, the slot opposite, the neighbours. Crossed swords, the handshake " ..
    "and the shield pay beside the draw, and bring the battle. Auto places your bet again for the rounds you choose.",
    "选择筹码并点击区域：立即下注，每局一次。停止下注后光标沿传说转盘奔跑，停在开奖结果上，每个开出的区域按倍数赔付。" ..
    "随后可能出现特殊奖：整种颜色、某位人物的三个区域、对面的格子或相邻的格子依次亮起。双剑、握手和盾牌另外赔付，并带来大战。" ..
    "自动按你选择的局数重复下注。"),
})
