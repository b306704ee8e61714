-- The skeleton fishing game's window: four seats with the family's cannon, the three skills and the way back.
-- Its middle stays free for the fish, and only its buttons take touches.
local cannon = require "games.fishing.common.cannon_controls"

local SEAT_POINTS = { [0] = { 398.6, 58.3 }, { 398.6, 693.91 }, { 890.5, 693.91 }, { 890.5, 58.3 } }
local SKILLS = { { "Auto", "自动" }, { "Rapid", "急速" }, { "Lock", "锁定" } }

local function seat(number)
  local point = SEAT_POINTS[number]
  local inward, outward = point[2] < 375 and 1 or -1, point[1] < 667 and -1 or 1
  local vacancy = node { name = "Vacant" .. number, SeaAnchor { point = point },
    kit.Box { style = "pill", size = { 220, 44 }, at = { 0, -inward * 18 }, fill = "#04183a80", stroke = "#ffffff40",
      kit.Text { text("Waiting for a player", "等待玩家加入"), style = "caption", color = "soft", width = 196 } } }
  return { vacancy,
    node { name = "Seat" .. number, script = "SkeletonFishSeat", bind = "WeaponPlayerList[]", active = false,
      fields = { obj_TipNoPlayer = vacancy }, SeaAnchor { point = point },
      kit.Player { width = 256, flip = outward > 0, at = { outward * 248, -inward * 12 },
                   parts = { Head = "head", Frame = "vip", Name = "txt_name", Chips = "txt_Chip" } },
      cannon("SkeletonFishCannon", inward),
      kit.Image { name = "Locked", bind = "LockFishIcon", size = { 96, 62 }, at = { outward * 215, inward * 84 }, active = false } } }
end

local function skill(number)
  local short = SKILLS[number]
  return node { name = short[1], script = "SkeletonFishSkill", bind = "skillItem[]", at = { 0, (2 - number) * 112 },
    Widget { size = { 88, 88 } }, Button {},
    kit.Image { kit.art.disc("dark", 88), name = "Disc" },
    node { name = "On", bind = "ChooseFX", active = false, kit.Glow { size = 170, color = "#5cf0ff" } },
    kit.Image { name = "Icon", bind = "icon", size = 76 },
    kit.Text { text(short[1], short[2]), style = "outlined", fontSize = 19, width = 90, at = { 0, -40 } },
    kit.Tag { text("Tap a fish", "点鱼切换"), name = "Hint", bind = "change", style = "blue", size = { 116, 30 }, at = { -110, 0 },
              active = false } }
end

window("SkeletonFishWindow", kit.Screen { script = "SkeletonFishWindow", background = false,
  each(4, function(n) return seat(n - 1) end),
  kit.Group { name = "Menu", size = { 72, 80 }, anchor = "left", margin = 14,
    kit.RoundButton { "exit", name = "Back", bind = "btnBack" } },
  kit.Group { name = "Skills", size = { 96, 320 }, anchor = "right", margin = 14, each(#SKILLS, skill) } })
