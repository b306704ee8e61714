-- One model serves all weapons: each tier's clips show that tier's parts.
local gear = require "games.fishing.catchfish.gear"
local motion = require "games.fishing.catchfish.motion"

bundle "builtin"

local MUZZLE = 70
local PIVOT = 22 -- how far below the pictures' middle the cannon turns

local clips, parts, flashes = {}, {}, {}
for number, tier in ipairs(gear.tiers) do
  local name = "Tier" .. number
  local shown = { path = name, field = "active", values = { true } }
  local function kick(path, field, rest, peak)
    return { path = path, field = field, times = { 0, 0.05, 0.3 }, values = { rest, peak, rest }, ease = "OutQuad" }
  end
  clips["daiji" .. number] = clip { length = 2.4, loop = true, tracks = { shown,
    { path = name .. "/Core", field = "alpha", values = { 0.15, 0.7, 0.15 }, ease = "InOutSine" } } }
  clips["gongji" .. number] = clip { length = 0.3, tracks = { shown, kick(name, "position.y", 0, -6),
    kick(name .. "/Barrels", "position.y", PIVOT, PIVOT - 15), kick(name .. "/Core", "alpha", 0.3, 1) } }
  parts[number] = node { name = name, active = false,
    kit.Image { "cannon_barrels" .. number, name = "Barrels", size = { 120, 124 }, at = { 0, PIVOT } },
    kit.Image { "cannon_housing" .. number, name = "Housing", size = { 120, 124 }, at = { 0, PIVOT } },
    kit.Image { "kit/glow", name = "Core", size = 80, color = tier.color, additive = true } }
  flashes[number] = kit.Image { "kit/glow", name = "Flash" .. number, size = 80 + 14 * number, at = { 0, MUZZLE + 12 },
    color = tier.color, additive = true, active = false,
    kit.Image { "kit/spark", size = 80 + 14 * number, additive = true },
    motion.once(0.16, { { field = "scale", values = { 0.6, 1.3 } }, { field = "alpha", values = { 1, 0.8, 0 } } }) }
end

template("CatchFishCannon", node { ClipPlayer { clips = clips, playOnEnable = false, defaultClip = "daiji1" },
  CFWeaponFXMgr { FxList = flashes }, parts, flashes,
  node { name = "BulletPoint", at = { 0, MUZZLE } }, node { name = "aimPoint", at = { 0, 300 } } })
