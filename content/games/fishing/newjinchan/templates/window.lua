-- The window over the NewJinChan lagoon: the bird window for six seats. Each seat's lock is a line of dots to
-- a marker on its fish; its coins jump over the seat for every catch; a mark says whose shots come by
-- themselves; the rainbow spans the sea for a catch of a hundred times; the arrow under the return button
-- opens the panel of sound and help.
local motion = require "games.fishing.common.motion"
local seat_plate = require "games.fishing.common.seat_plate"

local SEAT_POINTS = { [0] = { 281, 58.3 }, { 281, 693.91 }, { 667, 693.91 }, { 1048, 693.91 }, { 1048, 58.3 },
                      { 667, 58.3 } }
local COIN_SLOTS = 3

-- Outside the seat: the marker on the locked fish, and the template of the dots that lead to it.
local function lock(number, color, depth)
  local marker = node { name = "Aim" .. number, active = false, Widget { size = { 110, 110 }, depth = depth - 1 },
    kit.Image { "aim_marker", size = 110, color = color, kit.Spin { seconds = 3 }, kit.Pulse { scale = 1.1, seconds = 0.4 } } }
  local dot = node { name = "Dot", active = false, Widget { size = { 28, 24 } },
    kit.Image { "aim_dot", size = 22, color = color } }
  local dots = node { name = "LockDots" .. number, Widget { depth = depth - 2 }, dot }
  return { dots, marker }, { aim_Point = marker, aim_line = dot }
end

-- A coin of each kind, of which the clip of its kind shows one as it jumps; then its amount, over it.
local function coin_clip(kind)
  local tracks = { { field = "position.y", times = { 0, 0.25, 0.5, 0.62 }, values = { 0, 70, 0, 8 }, ease = "OutQuad" },
                   { field = "scale", times = { 0, 0.2, 0.62 }, values = { 0.3, 1.1, 1 }, ease = "OutBack" } }
  for _, other in ipairs { 1, 3, 4 } do
    tracks[#tracks + 1] = { path = "Coin" .. other, field = "alpha", values = other == kind and { 1, 1 } or { 0, 0 } }
  end
  return clip { length = 0.62, tracks = tracks }
end

local function coin_slot(n)
  -- Far enough apart that neither the largest coins nor the plates of their amounts meet.
  return node { name = "Slot" .. n, script = "NewJinChanSkipChipItem", active = false, at = { (n - 2) * 90, 0 },
    node { name = "jinbi_die", bind = "dbAnim",
      ClipPlayer { playOnEnable = false, clips = { ["1"] = coin_clip(1), ["3"] = coin_clip(3), ["4"] = coin_clip(4) } },
      each({ 1, 3, 4 }, function(kind) return kit.Image { "jump_coin" .. kind, name = "Coin" .. kind, size = 40 + 12 * kind } end),
      kit.Sparkle { size = { 80, 80 }, count = 6 } },
    node { name = "Image", bind = "showTitle", active = false,
      kit.Image { "jump_coin_title", size = { 84, 36 } },
      kit.Text { name = "Text", bind = "chipTxt", style = "amount", fontSize = 20, width = 74 } } }
end

-- The coins of a seat in the middle of its edge jump over its cannon; those of a seat at an end, on its inner side,
-- or as far out as they must to keep clear of the middle's. The plates of their amounts stand over them, so a top
-- seat's row hangs low enough that they stay clear of the cards along the top.
local function marks(inward, outward, middle)
  return {
    node { name = "AutoMark", bind = "autoShoot", active = false, at = { outward * 88, inward * 96 },
      kit.Tag { text("AUTO", "自动"), style = "blue", size = { 78, 28 }, kit.Blink { seconds = 0.8 } } },
    node { name = "Coins", script = "NewJinChanSkipChipAnimCtrl", bind = "skipChipAnimCtrl",
           at = { middle and 0 or -outward * 130, inward > 0 and 176 or -214 },
           Widget { depth = 16 }, each(COIN_SLOTS, coin_slot) } }
end

-- Name and chips on a narrow plate beside the cannon, outwards, or to the right of a seat in the middle.
local function plate(inward, outward)
  return node { name = "Player", at = { outward * 180, -inward * 10 }, scale = 0.72,
    seat_plate { flip = outward > 0, parts = { Head = "head", Frame = "vip", Name = "txt_name", Chips = "txt_Chip" } } }
end

local function menu(depth)
  local panel = node { name = "SettingPanel", bind = "pannel_Seting", at = { 92, 0 },
    kit.Box { style = "pill", size = { 170, 84 }, fill = "#140a30d0", stroke = "#b58cff80" },
    kit.RoundButton { name = "Sound", bind = "soundBtn", at = { -40, 0 },
                      kit.Image { "Sound_On_1", name = "State", size = 40 } },
    kit.RoundButton { "help", name = "Help", bind = "btn_Help", at = { 40, 0 } } }
  return kit.Group { name = "Menu", size = { 72, 240 }, anchor = "left", margin = 14, with = { depth = depth },
    kit.RoundButton { "exit", name = "Back", bind = "btnBack", at = { 0, 60 } },
    node { name = "SettingBtn", bind = "settingHolder", at = { 0, -40 },
      kit.RoundButton { name = "Arrow", bind = "setBtn", style = "blue", kit.Image { "Arrow_On_1", name = "State", size = 34 } },
      panel } }
end

require "games.fishing.common.bird_window" {
  prefix = "NewJinChan", gear = require "games.fishing.newjinchan.gear", settings = false, drill = "NewJinChanSuperBullet",
  seat_points = SEAT_POINTS, plate = plate, menu = menu, lock = lock, seat_marks = marks,
  -- Over the coins that jump above the seat; the seat puts it over the amounts of the larger ones.
  prompt_at = function(inward, outward) return { -outward * 30, inward * 305 } end,
  small_tip_words = text("Caught!", "捕获！"), appear_words = text("A treasure swims in!", "宝藏鱼出现！"),
  tip_words = { [12] = text("A tide of fish: hold your fire!", "鱼潮来袭，暂停开炮！") },
  bosses = {},
  notices = function(depth)
    return { node { name = "Rainbow", bind = "caiHong", active = false, Widget { depth = depth - 2 },
      Anchor { stretch = "Cover" }, Sprite { picture = "rainbow", size = { 1334, 700 }, additive = true },
      motion.once(4, { { field = "alpha", times = { 0, 0.5, 3.4, 4 }, values = { 0, 0.9, 0.9, 0 } } }) } }
  end,
}
