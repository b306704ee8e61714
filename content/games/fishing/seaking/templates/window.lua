-- The window over the SeaKing sea: the lineage's, with a lightning line for each seat's lock, the fire storm,
-- the drill and the storm gun on every seat, and the notices of a boss that swims away and of a giant.
local gear = require "games.fishing.seaking.gear"
local motion = require "games.fishing.common.motion"
local special_guns = require "games.fishing.common.special_guns"

local CANNON_DROP = 20 -- the model stands this far up from its cannon
local CATCHES = 10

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

local function banner(name, bind, color, depth, children)
  return node { name = name, bind = bind, active = false, Widget { depth = depth },
    kit.Box { style = "pill", size = { 760, 120 }, radius = 60, fill = color, stroke = "#bff6ff", strokeWidth = 3 }, children }
end

require "games.fishing.common.lineage.window" {
  prefix = "SeaKing", gear = gear, settings = true,
  bosses = { { 28, "crab", { "The King Crab rises!", "帝王蟹现身！" } },
             { 29, "octopus", { "The Octopus stirs!", "巨型章鱼来袭！" } },
             { 30, "dragon", { "The Sea Dragon wakes!", "海龙苏醒！" } },
             { 31, "dragon-face", { "The Golden Dragon comes!", "黄金神龙降临！" } },
             { 32, "octopus", { "The Kraken rises from the deep!", "深海魔王来袭！" } } },
  -- A lightning line from the cannon to the locked fish.
  lock = require("games.fishing.common.lineage.locks").bolt,
  under_cannon = fire_storm,
  over_cannon = function(inward)
    return { special_guns.super_gun("SeaKingSuperBullet", inward), elec_storm(inward), storm_timer(inward) }
  end,
  notices = function(depth)
    return { banner("BossGone", "bossOutTip", "#20184ae6", depth,
               kit.Text { text("The boss has swum away…", "首领游走了……"), style = "title", fontSize = 40, width = 680 }),
             banner("GiantWarning", "SmallBossAppearTip", "#7a0a14e6", depth, {
               kit.Icon { "warning", size = 90, at = { -310, 0 }, kit.Blink { seconds = 0.4 } },
               kit.Text { text("A giant is coming!", "巨型鱼来袭！"), style = "display", fontSize = 44, width = 560,
                          at = { 40, 0 } } }) }
  end,
}
