-- NewJinChan's effects: the lineage's, drawn from this bundle, the burst of a catch of five to twenty times,
-- the thunder and the net of the third and fourth buffs with what shows where they start, the glow that the
-- fish of some tags wear, the egg, and the splash of each seat's bullets.
local birds = require "games.fishing.common.bird_effects"
local fx = require "games.fishing.common.fx"
local motion = require "games.fishing.common.motion"

local gear = require "games.fishing.newjinchan.gear"
local OVER_CATCHES = fx.OVER_CATCHES
local once, loop = motion.once, motion.loop

require "games.fishing.common.lineage.effects"(gear, false)
require("games.fishing.common.special_guns").effects(false)

birds.multiple(1200, "NJMultiple")
birds.egg("BirdEggEffect", "bird_egg")

-- A line from where the last such catch was to a held fish: code places its start and its end.
local function line(id, name, picture, color, width)
  local finish = kit.Image { "kit/glow", name = "End", size = 50, color = color, additive = true }
  kit.effect(id, name, node { Widget { depth = OVER_CATCHES - 1 }, once(3, fx.alpha(0.95, 0.6, 0.9, 0.5, 0.8, 0.3, 0)),
    node { name = "Line", LightningBolt { picture = picture, additive = true, width = width, color = color, endPoint = finish } },
    finish })
end
line(1190, "NJThunderLine", "bolt", "#d8c8ff", 24)
line(1191, "NJNetLine", "bolt", "#9affd0", 14)

-- Where the thunder and the net start.
kit.effect(1193, "NJThunderOrigin", node { Widget { depth = OVER_CATCHES - 1 }, fx.ring("#b58cff", 420, 0.8),
  kit.Burst { size = 320, color = "#d8c8ff" }, kit.Icon { "high-voltage", size = 110, kit.Pulse { scale = 1.2, seconds = 0.3 } },
  once(3, fx.alpha(1, 1, 0)) })
kit.effect(1194, "NJNetOrigin", node { Widget { depth = OVER_CATCHES - 1 }, fx.ring("#5dffb0", 420, 0.8),
  kit.Sparkle { size = { 260, 200 }, count = 18 }, kit.Icon { "fishing-pole", size = 110, kit.Pulse { scale = 1.15, seconds = 0.4 } },
  once(3, fx.alpha(1, 1, 0)) })

-- What a fish of tags 3, 4, 8 and 9 wears while it swims.
birds.rare(1195, "NJWearsThunder", "#b58cff")
birds.whirlwind(1196, "NJWearsNet")
birds.rare(1197, "NJWearsLotus", "#ff7ab8")
birds.rare(1198, "NJWearsMoonstone", "#7cf5ff")

-- A bullet's splash, in its seat's colour.
for seat = 0, 5 do
  local color = gear.seat_colors[seat]
  kit.effect(1201 + seat, "NJHit" .. seat, node { Widget { depth = OVER_CATCHES - 4 }, fx.ring(color, 150, 0.3),
    kit.Image { "kit/glow", size = 110, color = color, additive = true,
                once(0.3, { { field = "scale", values = { 0.4, 1.1 } }, { field = "alpha", values = { 1, 0 } } }) } })
end
