-- The window over the sea. Its middle stays free for the fish, and only its buttons take touches.
local cannon = require "games.fishing.common.cannon_controls"
local gear = require "games.fishing.catchfish.gear"
local motion = require "games.fishing.common.motion"
local seat_plate = require "games.fishing.common.seat_plate"

local SEAT_POINTS = { [0] = { 398.6, 58.3 }, { 398.6, 693.91 }, { 890.5, 693.91 }, { 890.5, 58.3 } }
local CATCHES = 10
-- The buttons along the sides, over the catches' figures, coins and tips, so that nothing of a catch hides them.
local BUTTONS = CATCHES + 5

local function tips(inward, outward)
  return {
    kit.Image { name = "Locked", bind = "LockFishIcon", size = { 96, 62 }, at = { outward * 215, inward * 84 }, active = false,
      with = { depth = 2 }, kit.Image { "reticle", size = 34, at = { 44, -20 }, color = "red" },
      kit.Box { style = "pill", size = { 124, 74 }, radius = 20, with = { depth = 1 } } },
    node { name = "Arrival", bind = "GetChipFXParent" },
    node { name = "Me", bind = "Isme", active = false, at = { 0, inward * 128 },
      kit.Tag { text("You are here", "你在这里"), style = "gold", size = { 170, 40 },
        kit.Glyph { inward > 0 and "down" or "up", color = "gold", size = 44, at = { 0, -inward * 34 } },
        motion.loop(0.7, { { field = "position.y", values = { 0, 14, 0 }, ease = "InOutSine" } }) } },
    node { name = "Hits", bind = "tipHitsObj", active = false, at = { -outward * 210, inward * 110 }, Widget { depth = CATCHES + 2 },
      kit.Text { name = "Count", style = "win", fontSize = 60, width = 90, align = "right", at = { -4, 4 } },
      kit.Text { text("HITS", "连击"), style = "display", fontSize = 30, width = 100, align = "left", at = { 2, -4 } } },
    node { name = "BuffTip", script = "CFHBuffTip", bind = "buffTipdemoObj", active = false,
      kit.Image { name = "Plate", bind = "buffImg", size = { 250, 96 }, with = { depth = CATCHES + 2 },
        kit.Number { name = "Chips", bind = "txt_buffChip", fontSize = 30, width = 140, at = { 36, 0 } },
        kit.Text { name = "Time", bind = "txt_buffTimeCount", style = "amount", fontSize = 27, width = 140, at = { 36, 0 } } } } }
end

local function seat(number)
  local point, color = SEAT_POINTS[number], gear.seat_colors[number]
  local inward, outward = point[2] < 375 and 1 or -1, point[1] < 667 and -1 or 1
  local vacancy = node { name = "Vacant" .. number, SeaAnchor { point = point },
    kit.Box { style = "pill", size = { 220, 44 }, at = { 0, -inward * 18 }, fill = "#04183a80", stroke = "#ffffff40",
      kit.Text { text("Waiting for a player", "等待玩家加入"), style = "caption", color = "soft", width = 196, kit.Blink { seconds = 1.4 } } } }
  local reticle = node { name = "Reticle" .. number, active = false,
    kit.Image { "reticle", size = 120, color = color, kit.Spin { seconds = 4 }, kit.Pulse { scale = 1.15, seconds = 0.4 } } }
  return { reticle, vacancy,
    node { name = "Seat" .. number, script = "CatchFishPlayer", bind = "WeaponPlayerList[]", active = false,
      fields = { obj_TipNoPlayer = vacancy, aim_Point = reticle }, SeaAnchor { point = point },
      seat_plate { width = 256, flip = outward > 0, at = { outward * 248, -inward * 12 },
                   parts = { Head = "head", Frame = "vip", Name = "txt_name", Chips = "txt_Chip" } },
      cannon("CatchFishWeapon", inward), tips(inward, outward) } }
end

local function skill(number)
  local short = gear.skills[number].short
  return node { name = short[1], script = "CatchFishSkillItem", bind = "skillItem[]", at = { 0, (2 - number) * 112 },
    Widget { size = { 88, 88 } }, Button {},
    kit.Image { kit.art.disc("dark", 88), name = "Disc" },
    node { name = "On", bind = "ChooseFX", active = false, kit.Glow { size = 170, color = "#5cf0ff" },
      kit.Ring { size = 98, thickness = 7, style = "green", value = 0.8, kit.Spin { seconds = 1.2 } } },
    kit.Image { name = "Icon", bind = "icon", size = 76 },
    kit.Text { text(short[1], short[2]), style = "outlined", fontSize = 19, width = 90, at = { 0, -40 } },
    kit.Tag { text("Tap a fish", "点鱼切换"), name = "Hint", bind = "change", style = "blue", size = { 116, 30 }, at = { -110, 0 },
              active = false } }
end

local function catches()
  return node { name = "Catches", script = "CatchShow", bind = "catchShow", Widget { depth = CATCHES },
    kit.Text { name = "Amount", bind = "flyTxt", style = "outlined", fontSize = 36, color = "#ffe066", active = false,
      with = { depth = CATCHES + 1 }, motion.once(1, {
        { field = "scale", times = { 0, 0.2 }, values = { 0.3, 1 }, ease = "OutBack" },
        { field = "alpha", times = { 0, 0.7, 1 }, values = { 1, 1, 0 } } }) },
    kit.Image { name = "Trophy", bind = "TipBigFishObj", size = { 150, 96 }, active = false, with = { depth = CATCHES + 4 },
      PositionTween { duration = 0.7, delay = 0.25, ease = "InOutCubic" },
      node { name = "Medal", Widget { depth = CATCHES + 3 }, kit.Rays { size = 300 }, kit.Image { kit.art.disc("blue", 150) } },
      kit.Box { style = "pill", size = { 164, 40 }, at = { 0, -62 }, fill = "#3a1204f0",
        kit.Text { name = "Prize", style = "amount", fontSize = 28, width = 144 } } } }
end

window("CatchFish", kit.Screen { script = "CatchFishWindow", background = false,
  each(4, function(n) return seat(n - 1) end),
  kit.Group { name = "Menu", size = { 72, 240 }, anchor = "left", margin = 14, with = { depth = BUTTONS },
    kit.RoundButton { "exit", name = "Back", bind = "btnBack", at = { 0, 80 } },
    kit.RoundButton { "help", name = "Help", bind = "btn_Help" },
    kit.RoundButton { "gear", name = "Settings", bind = "btnSetting", at = { 0, -80 } } },
  kit.Group { name = "Skills", size = { 96, 320 }, anchor = "right", margin = 14, with = { depth = BUTTONS },
    each(#gear.skills, skill) },
  catches(), require("games.fishing.common.fx").toast_place() })
