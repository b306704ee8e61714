-- The window over a sea of the lineage. Its middle stays free for the fish, and only its buttons take touches.
-- Seats are numbered as they are shown: where the table turns, a player at the top sees it turned and sits at
-- the bottom. A game gives:
--   prefix         the first part of its classes' names ("SeaKing" makes "SeaKingWindow", "SeaKingPlayer", ...)
--   gear           its cannons, skills and buffs
--   bosses         { id, figure, { English, Chinese } } of each boss whose arrival has a tip
--   lock(n, color) what shows a seat's lock outside the seat, and the seat's fields that name it
--   under_cannon(inward), over_cannon(inward, outward, middle)   what else the seat holds, below and above its
--                  cannon; `middle` for a seat in the middle of its edge
--   settings       whether the menu has the settings button
--   small_tip_words  what the tip of a small catch says, in a game whose tip does not name the amount
--   appear_words   what the tip of a special fish's arrival says, if not that a treasure swims in
--   tip_words      by the number of an arrival's picture, what its tip says instead
--   lock_hint      what the lock's button asks for while it is on, if not a tap on a fish
--   seat_points    where its seats stand, by seat from 0, if not at the four of a table of four
--   plate(inward, outward)   the plate of a seat's player, if not the wide one beside its cannon
--   menu(depth)    its buttons on the left, if not the return, the help and the settings, at that depth
--   tip_anchor     how far over the seat its big tips lie, in a game that lays them all at one place
local motion = require "games.fishing.common.motion"

local SEAT_POINTS = { [0] = { 398.6, 58.3 }, { 398.6, 693.91 }, { 890.5, 693.91 }, { 890.5, 58.3 } }
local CANNON_DROP = 20 -- the model stands this far up from its cannon
local CATCHES, TIPS = 10, 24
local SMALL_TIP_SCALE = 0.6
local OVER_BUFFS = require("games.fishing.common.fx").OVER_CATCHES - 1
-- The buttons along the sides, over the catches' figures and coins, so that nothing of a catch hides them.
local BUTTONS = OVER_BUFFS + 1
local seat_plate = require "games.fishing.common.seat_plate"
local game, gear

-- A top seat's cannon hangs upside down, so whatever must be read on it is turned back.
local function cannon(inward)
  local turn = inward < 0 and 180 or 0
  local function step(glyph, name, bind, x)
    return kit.RoundButton { glyph, name = name, bind = bind, style = "blue", size = 46, at = { x * inward, -6 }, silent = true }
  end
  return node { name = "Cannon", script = game.prefix .. "Weapon", bind = "weapon", rotation = turn, at = { 0, -CANNON_DROP * inward },
    kit.Image { name = "Base", bind = "img_dizuo", size = 136, at = { 0, CANNON_DROP } },
    kit.Tag { text("Not enough chips", "金币不足"), name = "NoMoney", bind = "noMoney", size = { 150, 34 }, at = { 0, 28 },
              rotation = turn, active = false },
    kit.Box { name = "Price", style = "pill", size = { 108, 28 }, at = { 0, -19 }, rotation = turn, fill = "#041a30e6",
      kit.Text { name = "Value", bind = "txt_Grade", style = "amount", fontSize = 19, width = 94 } },
    step("minus", "Weaker", "downWeapon", -88), step("plus", "Stronger", "upWeapon", 88) }
end

local function tips(inward, outward)
  -- A tip that names its amount grows to 0.6 of its size; one of words only to its whole size, drawn as large.
  local card = game.small_tip_words and SMALL_TIP_SCALE or 1
  return {
    kit.Image { name = "Locked", bind = "LockFishIcon", size = { 96, 62 }, at = { outward * 215, inward * 84 }, active = false,
      with = { depth = 2 }, kit.Image { "lock_glow", size = 40, at = { 44, -20 } },
      kit.Box { style = "pill", size = { 124, 74 }, radius = 20, fill = "#04203ae6", with = { depth = 1 } } },
    node { name = "BigTips", bind = "BigTipRoot", at = { 0, inward * (game.tip_anchor or 110) } },
    node { name = "Arrival", bind = "getChipsTip", active = false, Widget { depth = CATCHES + 3 },
      kit.Image { "kit/glow", size = 150, color = "#ffd75e", additive = true, motion.once(1, {
        { field = "scale", values = { 0.4, 1.2, 0.8 } }, { field = "alpha", values = { 1, 0.8, 0 } } }) } },
    node { name = "Me", bind = "Isme", active = false, at = { 0, inward * 128 },
      kit.Tag { text("You are here", "你在这里"), style = "blue", size = { 170, 40 },
        kit.Glyph { inward > 0 and "down" or "up", color = "soft", size = 44, at = { 0, -inward * 34 } },
        motion.loop(0.7, { { field = "position.y", values = { 0, 14, 0 }, ease = "InOutSine" } }) } },
    node { name = "Hits", bind = "hitTip", active = false, at = { -outward * 210, inward * 112 }, Widget { depth = CATCHES + 2 },
      kit.Text { name = "Count", style = "win", fontSize = 58, width = 90, align = "right", at = { -4, 4 } },
      kit.Text { text("COMBO", "连击"), style = "display", fontSize = 28, width = 110, align = "left", at = { 2, -4 } } },
    -- Beside the column of big tips over the cannon, clear of "You are here", the lock and the menu.
    node { name = "SmallFish", bind = "smallFishTips", active = false, at = { outward * 200, inward * 162 },
      Widget { depth = CATCHES + 2 },
      -- The fish above, its words or amount below, well inside the card's edge.
      kit.Box { name = "Card", style = "pill", size = { 240 * card, 150 * card }, radius = 30 * card, fill = "#041a30d0" },
      kit.Image { name = "Fish", size = { 200 * card, 136 * card }, at = { 0, 8 * card } },
      kit.Text { game.small_tip_words, name = "Prize", style = "amount", fontSize = 30 * card, width = 200 * card,
                 at = { 0, -54 * card } } } }
end

local function seat(number)
  local point, color = (game.seat_points or SEAT_POINTS)[number], gear.seat_colors[number]
  local inward, outward, middle = point[2] < 375 and 1 or -1, point[1] < 667 and -1 or 1, point[1] == 667
  local vacancy = node { name = "Vacant" .. number, SeaAnchor { point = point },
    kit.Box { style = "pill", size = { 220, 44 }, at = { 0, -inward * 18 }, fill = "#04183a80", stroke = "#bff6ff40",
      kit.Text { text("Waiting for a player", "等待玩家加入"), style = "caption", color = "soft", width = 196, kit.Blink { seconds = 1.4 } } } }
  local lock, fields = game.lock(number, color, CATCHES)
  fields.obj_TipNoPlayer = vacancy
  return { lock, vacancy,
    node { name = "Seat" .. number, script = game.prefix .. "Player", bind = "WeaponPlayerList[]", active = false,
      fields = fields, SeaAnchor { point = point },
      game.plate and game.plate(inward, outward) or
        seat_plate { width = 256, flip = outward > 0, at = { outward * 248, -inward * 12 },
                     parts = { Head = "head", Frame = "vip", Name = "txt_name", Chips = "txt_Chip" } },
      game.under_cannon(inward), cannon(inward), game.over_cannon(inward, outward, middle), tips(inward, outward) } }
end

local function skill(number)
  local short = gear.skills[number].short
  return node { name = short[1], script = game.prefix .. "SkillItem", bind = "skillItem[]", at = { 0, (2 - number) * 112 },
    Widget { size = { 88, 88 } }, Button {},
    kit.Image { kit.art.disc("blue", 88), name = "Disc" },
    node { name = "On", bind = "ChooseFX", active = false, kit.Glow { size = 170, color = "#7cf5ff" },
      kit.Ring { size = 98, thickness = 7, style = "blue", value = 0.8, kit.Spin { seconds = 1.2 } } },
    kit.Image { name = "Icon", bind = "icon", size = 76 },
    kit.Text { text(short[1], short[2]), style = "outlined", fontSize = 19, width = 90, at = { 0, -40 } },
    kit.Tag { game.lock_hint or text("Tap a fish", "点鱼切换"), name = "Hint", bind = "change", style = "blue", size = { 116, 30 }, at = { -110, 0 },
              active = false } }
end

-- The words of the arrival tips that say something of their own, by the number of their picture.
local function own_words()
  local texts = {}
  for number, words in pairs(game.tip_words or {}) do
    texts[#texts + 1] = kit.Text { words, name = "Words" .. number, style = "outlined", fontSize = 30, width = 360,
                                   at = { 60, 0 }, active = false }
  end
  return texts
end

local function notices()
  return {
    each(game.bosses, function(boss)
      return node { name = tostring(boss[1]), bind = "fishAppearTip[]", active = false, Widget { depth = TIPS },
        kit.Image { "warning_plate", size = { 760, 150 } },
        kit.Glow { size = 300, at = { -290, 0 } }, kit.Icon { boss[2], size = 170, at = { -290, 6 }, kit.Pulse() },
        kit.Text { text(boss[3][1], boss[3][2]), style = "display", fontSize = 42, width = 520, at = { 80, 0 } } }
    end),
    game.notices and game.notices(TIPS),
    node { name = "SpecialFish", bind = "specialAppearTip", active = false, Widget { depth = TIPS },
      kit.Image { name = "Picture", size = { 520, 110 } },
      kit.Text { game.appear_words or text("A treasure swims in!", "宝藏鱼出现！"), name = "Words", style = "outlined",
                 fontSize = 30, width = 360, at = { 60, 0 } },
      own_words() } }
end

return function(spec)
game, gear = spec, spec.gear
window(game.prefix .. "Window", kit.Screen { script = game.prefix .. "Window", background = false,
  node { name = "Catches", bind = "catchLayer", Widget { depth = CATCHES },
    -- Over the buffs' shows, whose signs would hide the amounts of the catches they bring.
    kit.Text { name = "Amount", bind = "flyTxt", style = "outlined", fontSize = 36, color = "#ffe066", active = false,
      with = { depth = OVER_BUFFS }, motion.once(1, {
        { field = "scale", times = { 0, 0.2 }, values = { 0.3, 1 }, ease = "OutBack" },
        { field = "alpha", times = { 0, 0.7, 1 }, values = { 1, 1, 0 } } }) } },
  each(#(game.seat_points or SEAT_POINTS) + 1, function(n) return seat(n - 1) end),
  game.menu and game.menu(BUTTONS) or kit.Group { name = "Menu", size = { 72, 240 }, anchor = "left", margin = 14,
                                                  with = { depth = BUTTONS },
    kit.RoundButton { "exit", name = "Back", bind = "btnBack", at = { 0, 80 } },
    kit.RoundButton { "help", name = "Help", bind = "btn_Help" },
    game.settings and kit.RoundButton { "gear", name = "Settings", bind = "btnSetting", at = { 0, -80 } } },
  kit.Group { name = "Skills", size = { 96, 320 }, anchor = "right", margin = 14, with = { depth = BUTTONS },
    each(#gear.skills, skill) },
  notices(), require("games.fishing.common.fx").toast_place() })
end
