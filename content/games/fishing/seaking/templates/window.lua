-- The window over the SeaKing sea. Its middle stays free for the fish, and only its buttons take touches. Seats
-- are numbered as they are shown: a player at the top of the table sees it turned, and sits at the bottom.
local gear = require "games.fishing.seaking.gear"
local motion = require "games.fishing.common.motion"
local special_guns = require "games.fishing.common.special_guns"

local SEAT_POINTS = { [0] = { 398.6, 58.3 }, { 398.6, 693.91 }, { 890.5, 693.91 }, { 890.5, 58.3 } }
local CANNON_DROP = 20 -- the model stands this far up from its cannon
local CATCHES, TIPS = 10, 24
local BOSSES = { { 28, "crab", { "The King Crab rises!", "帝王蟹现身！" } },
                 { 29, "octopus", { "The Octopus stirs!", "巨型章鱼来袭！" } },
                 { 30, "dragon", { "The Sea Dragon wakes!", "海龙苏醒！" } },
                 { 31, "dragon-face", { "The Golden Dragon comes!", "黄金神龙降临！" } },
                 { 32, "octopus", { "The Kraken rises from the deep!", "深海魔王来袭！" } } }

-- A top seat's cannon hangs upside down, so whatever must be read on it is turned back.
local function cannon(inward)
  local turn = inward < 0 and 180 or 0
  local function step(glyph, name, bind, x)
    return kit.RoundButton { glyph, name = name, bind = bind, style = "blue", size = 46, at = { x * inward, -6 }, silent = true }
  end
  return node { name = "Cannon", script = "SeaKingWeapon", bind = "weapon", rotation = turn, at = { 0, -CANNON_DROP * inward },
    kit.Image { name = "Base", bind = "img_dizuo", size = 136, at = { 0, CANNON_DROP } },
    kit.Tag { text("Not enough chips", "金币不足"), name = "NoMoney", bind = "noMoney", size = { 150, 34 }, at = { 0, 28 },
              rotation = turn, active = false },
    kit.Box { name = "Price", style = "pill", size = { 108, 28 }, at = { 0, -19 }, rotation = turn, fill = "#041a30e6",
      kit.Text { name = "Value", bind = "txt_Grade", style = "amount", fontSize = 19, width = 94 } },
    step("minus", "Weaker", "downWeapon", -88), step("plus", "Stronger", "upWeapon", 88) }
end

-- The fire storm's seconds, in digit pictures.
local function storm_timer(inward)
  local tens = kit.Image { name = "Tens", size = { 38, 50 }, at = { -19, 0 }, active = false }
  local units = kit.Image { name = "Units", size = { 38, 50 }, at = { 19, 0 }, active = false }
  return node { name = "StormTimer", bind = "timeTick", at = { 0, inward * 190 }, Widget { depth = CATCHES + 2 },
    SeaTimer { image1 = tens, image2 = units, sprites = each(10, function(n) return "kit/digit_" .. (n - 1) end) },
    tens, units }
end

-- The storm gun: the eel looks out of its barrel, which turns; its discharge runs along the barrel far over
-- the sea.
local function elec_storm(inward)
  local far = node { name = "Far", at = { 0, 1300 } }
  return node { name = "ElecStorm", script = "ElecStormGun", bind = "elecStorm", at = { 0, 6 * inward },
    node { name = "EelGun", bind = "weapon", active = false,
      node { name = "Barrel", bind = "barrel", at = { 0, 10 },
        kit.Image { "eel_barrel", name = "Eel", size = { 70, 150 }, at = { 0, 56 } },
        node { name = "Discharge", bind = "elecStormEffect", active = false, at = { 0, 118 }, Widget { depth = CATCHES - 1 },
          node { name = "Beam", LightningBolt { picture = "bolt", additive = true, color = "#bfe8ff", width = 64, endPoint = far } },
          node { name = "Core", LightningBolt { picture = "bolt", additive = true, color = "#ffffff", width = 26, endPoint = far } },
          far, kit.Image { "kit/glow", size = 220, color = "#9ad8ff", additive = true, kit.Pulse { scale = 1.3, seconds = 0.12 } } } },
      kit.Image { "eel_gun", name = "Coil", size = { 170, 150 }, at = { 0, -4 * inward }, rotation = inward < 0 and 180 or 0 },
      kit.Button { text("Fire!", "发射！"), name = "Fire", bind = "button", style = "purple", size = { 132, 54 },
                   at = { 150, 10 * inward }, active = false } } }
end

-- The fire storm on a seat: flames round the cannon, and a glow over the seat.
local function fire_storm(inward)
  return { node { name = "FireStorm", bind = "FireStormEffect", active = false, at = { 0, inward * 20 },
             Widget { depth = CATCHES - 3 },
             kit.Image { "kit/glow", size = { 420, 260 }, color = "#ff6a1a", additive = true,
               motion.loop(0.8, { { field = "alpha", values = { 0.5, 0.85, 0.5 } } }) } },
           node { name = "StormLook", bind = "fireStormWeapon", active = false, at = { 0, -CANNON_DROP * inward },
             kit.Image { "firestorm_ring", size = 220, additive = true, kit.Spin { seconds = 2.4 } } } }
end

local function tips(inward, outward)
  return { storm_timer(inward),
    kit.Image { name = "Locked", bind = "LockFishIcon", size = { 96, 62 }, at = { outward * 215, inward * 84 }, active = false,
      with = { depth = 2 }, kit.Image { "lock_glow", size = 40, at = { 44, -20 } },
      kit.Box { style = "pill", size = { 124, 74 }, radius = 20, fill = "#04203ae6", with = { depth = 1 } } },
    node { name = "BigTips", bind = "BigTipRoot", at = { 0, inward * 110 } },
    node { name = "Arrival", bind = "getChipsTip", active = false, Widget { depth = CATCHES + 3 },
      kit.Image { "kit/glow", size = 150, color = "#ffd75e", additive = true, motion.once(1, {
        { field = "scale", values = { 0.4, 1.2, 0.8 } }, { field = "alpha", values = { 1, 0.8, 0 } } }) } },
    node { name = "Me", bind = "Isme", active = false, at = { 0, inward * 128 },
      kit.Tag { text("You are here", "你在这里"), style = "blue", size = { 170, 40 },
        kit.Glyph { inward > 0 and "down" or "up", color = "soft", size = 44, at = { 0, -inward * 34 } },
        motion.loop(0.7, { { field = "position.y", values = { 0, 14, 0 }, ease = "InOutSine" } }) } },
    node { name = "Hits", bind = "hitTip", active = false, at = { -outward * 140, inward * 112 }, Widget { depth = CATCHES + 2 },
      kit.Text { name = "Count", style = "win", fontSize = 58, width = 90, align = "right", at = { -4, 4 } },
      kit.Text { text("COMBO", "连击"), style = "display", fontSize = 28, width = 110, align = "left", at = { 2, -4 } } },
    node { name = "SmallFish", bind = "smallFishTips", active = false, at = { outward * 150, inward * 150 },
      Widget { depth = CATCHES + 2 },
      kit.Box { style = "pill", size = { 240, 130 }, radius = 30, fill = "#041a30d0" },
      kit.Image { name = "Fish", size = { 220, 150 } },
      kit.Text { name = "Prize", style = "amount", fontSize = 30, width = 200, at = { 0, -62 } } } }
end

local function seat(number)
  local point, color = SEAT_POINTS[number], gear.seat_colors[number]
  local inward, outward = point[2] < 375 and 1 or -1, point[1] < 667 and -1 or 1
  local vacancy = node { name = "Vacant" .. number, SeaAnchor { point = point },
    kit.Box { style = "pill", size = { 220, 44 }, at = { 0, -inward * 18 }, fill = "#04183a80", stroke = "#bff6ff40",
      kit.Text { text("Waiting for a player", "等待玩家加入"), style = "caption", color = "soft", width = 196, kit.Blink { seconds = 1.4 } } } }
  local line_end = node { name = "LockEnd" .. number, active = false, Widget { depth = CATCHES - 1 },
    kit.Image { "lock_glow", size = 110, color = color, kit.Spin { seconds = 3 }, kit.Pulse { scale = 1.15, seconds = 0.3 } } }
  local line = node { name = "LockLine" .. number, active = false, Widget { depth = CATCHES - 2 },
    LightningBolt { picture = "bolt", additive = true, color = color, width = 34, endPoint = line_end } }
  return { line, line_end, vacancy,
    node { name = "Seat" .. number, script = "SeaKingPlayer", bind = "WeaponPlayerList[]", active = false,
      fields = { obj_TipNoPlayer = vacancy, lockLine = line, hitLockFishPoint = line_end }, SeaAnchor { point = point },
      kit.Player { width = 256, flip = outward > 0, at = { outward * 248, -inward * 12 },
                   parts = { Head = "head", Frame = "vip", Name = "txt_name", Chips = "txt_Chip" } },
      fire_storm(inward), cannon(inward), special_guns.super_gun("SeaKingSuperBullet", inward), elec_storm(inward),
      tips(inward, outward) } }
end

local function skill(number)
  local short = gear.skills[number].short
  return node { name = short[1], script = "SeaKingSkillItem", bind = "skillItem[]", at = { 0, (2 - number) * 112 },
    Widget { size = { 88, 88 } }, Button {},
    kit.Image { kit.art.disc("blue", 88), name = "Disc" },
    node { name = "On", bind = "ChooseFX", active = false, kit.Glow { size = 170, color = "#7cf5ff" },
      kit.Ring { size = 98, thickness = 7, style = "blue", value = 0.8, kit.Spin { seconds = 1.2 } } },
    kit.Image { name = "Icon", bind = "icon", size = 76 },
    kit.Text { text(short[1], short[2]), style = "outlined", fontSize = 19, width = 90, at = { 0, -40 } },
    kit.Tag { text("Tap a fish", "点鱼切换"), name = "Hint", bind = "change", style = "blue", size = { 116, 30 }, at = { -110, 0 },
              active = false } }
end

local function banner(name, bind, color, children)
  return node { name = name, bind = bind, active = false, Widget { depth = TIPS },
    kit.Box { style = "pill", size = { 760, 120 }, radius = 60, fill = color, stroke = "#bff6ff", strokeWidth = 3 }, children }
end

local function notices()
  return {
    each(BOSSES, function(boss)
      return node { name = tostring(boss[1]), bind = "fishAppearTip[]", active = false, Widget { depth = TIPS },
        kit.Image { "warning_plate", size = { 760, 150 } },
        kit.Glow { size = 300, at = { -290, 0 } }, kit.Icon { boss[2], size = 170, at = { -290, 6 }, kit.Pulse() },
        kit.Text { text(boss[3][1], boss[3][2]), style = "display", fontSize = 42, width = 520, at = { 80, 0 } } }
    end),
    banner("BossGone", "bossOutTip", "#20184ae6",
      kit.Text { text("The boss has swum away…", "首领游走了……"), style = "title", fontSize = 40, width = 680 }),
    banner("GiantWarning", "SmallBossAppearTip", "#7a0a14e6", {
      kit.Icon { "warning", size = 90, at = { -310, 0 }, kit.Blink { seconds = 0.4 } },
      kit.Text { text("A giant is coming!", "巨型鱼来袭！"), style = "display", fontSize = 44, width = 560, at = { 40, 0 } } }),
    node { name = "SpecialFish", bind = "specialAppearTip", active = false, at = { 0, 150 }, Widget { depth = TIPS },
      kit.Image { name = "Picture", size = { 520, 110 } },
      kit.Text { text("A treasure swims in!", "宝藏鱼出现！"), style = "outlined", fontSize = 30, width = 360, at = { 60, 0 } } } }
end

window("SeaKingWindow", kit.Screen { script = "SeaKingWindow", background = false,
  node { name = "Catches", bind = "catchLayer", Widget { depth = CATCHES },
    kit.Text { name = "Amount", bind = "flyTxt", style = "outlined", fontSize = 36, color = "#ffe066", active = false,
      with = { depth = CATCHES + 1 }, motion.once(1, {
        { field = "scale", times = { 0, 0.2 }, values = { 0.3, 1 }, ease = "OutBack" },
        { field = "alpha", times = { 0, 0.7, 1 }, values = { 1, 1, 0 } } }) } },
  each(4, function(n) return seat(n - 1) end),
  kit.Group { name = "Menu", size = { 72, 240 }, anchor = "left", margin = 14,
    kit.RoundButton { "exit", name = "Back", bind = "btnBack", at = { 0, 80 } },
    kit.RoundButton { "help", name = "Help", bind = "btn_Help" },
    kit.RoundButton { "gear", name = "Settings", bind = "btnSetting", at = { 0, -80 } } },
  kit.Group { name = "Skills", size = { 96, 320 }, anchor = "right", margin = 14, each(#gear.skills, skill) },
  notices() })
