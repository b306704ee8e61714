-- CatchBird's effects: the lineage's, drawn from this bundle, and its own: the burst of a catch worth the
-- notice, the whirlwind about a bird that carries one, the glow of a rare bird, and the egg of a catch.
local fx = require "games.fishing.common.fx"
local motion = require "games.fishing.common.motion"

require "games.fishing.common.lineage.effects"(require "games.fishing.catchbird.gear", false)
require("games.fishing.common.special_guns").effects(false)

local OVER_CATCHES = fx.OVER_CATCHES
local once, loop = motion.once, motion.loop

-- A catch of eight times the shot or more.
kit.effect(1156, "CBMultiple", node { Widget { depth = OVER_CATCHES - 3 }, fx.ring("#ffe08a", 340, 0.7),
  kit.Burst { size = 400, count = 26, color = "#fff0a0" },
  kit.Burst { name = "Feathers", size = 360, picture = "feather", count = 14, color = "white",
              particles = { additive = false, size = { 18, 30 }, tumble = { 200, 500 }, endScale = 1 } } })

-- Round a bird that carries the whirlwind, for as long as it flies.
kit.effect(1157, "CBWhirlwind", node { Widget { depth = -1 },
  kit.Image { "whirl", size = 170, color = "#9ae8ff", alpha = 0.8, loop(0.8, { { field = "rotation.z", values = { 0, -360 } } }) } })

-- Round a rare bird.
kit.effect(1152, "CBRare", node { Widget { depth = -1 }, kit.Glow { size = 200, color = "#ffe08a" },
  kit.Sparkle { size = { 160, 160 }, count = 12 } })

-- Eggs jump out of the caught bird, then fly home to the seat.
local eggs = each(5, function(n)
  local angle = n * 1.26
  return kit.Image { "bird_egg", name = "Egg" .. n, size = { 34, 42 }, at = { math.cos(angle) * 46, math.sin(angle) * 36 },
                     rotation = n * 23 }
end)
template("BirdEggEffect", node { Widget { depth = OVER_CATCHES - 2 }, BirdEggEffect { eggTrans = eggs },
  kit.Image { "kit/glow", name = "Glow", size = 160, color = "#ffe08a", additive = true,
              once(0.8, { { field = "scale", values = { 0.3, 1.2 } }, { field = "alpha", values = { 1, 0 } } }) },
  eggs })
