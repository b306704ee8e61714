-- The effects of the bird tables, each under the id and name a game gives it: the burst of a catch worth the
-- notice, the whirlwind about a bird that carries one, the glow of a rare bird, and the eggs of a catch.
local fx = require "games.fishing.common.fx"
local motion = require "games.fishing.common.motion"

local OVER_CATCHES = fx.OVER_CATCHES
local once, loop = motion.once, motion.loop

local effects = {}

function effects.multiple(id, name)
  kit.effect(id, name, node { Widget { depth = OVER_CATCHES - 3 }, fx.ring("#ffe08a", 340, 0.7),
    kit.Burst { size = 400, count = 26, color = "#fff0a0" },
    kit.Burst { name = "Feathers", size = 360, picture = fx.feather(), count = 14, color = "white",
                particles = { additive = false, size = { 18, 30 }, tumble = { 200, 500 }, endScale = 1 } } })
end

-- Round a bird, behind it, for as long as it flies.
function effects.whirlwind(id, name)
  kit.effect(id, name, node { Widget { depth = -1 },
    kit.Image { "whirl", size = 170, color = "#9ae8ff", alpha = 0.8, loop(0.8, { { field = "rotation.z", values = { 0, -360 } } }) } })
end

function effects.rare(id, name, color)
  kit.effect(id, name, node { Widget { depth = -1 }, kit.Glow { size = 200, color = color },
    kit.Sparkle { size = { 160, 160 }, count = 12 } })
end

-- Eggs jump out of the caught bird, then fly home to the seat.
function effects.egg(name, picture)
  local eggs = each(5, function(n)
    local angle = n * 1.26
    return kit.Image { picture, name = "Egg" .. n, size = { 34, 42 }, at = { math.cos(angle) * 46, math.sin(angle) * 36 },
                       rotation = n * 23 }
  end)
  template(name, node { Widget { depth = OVER_CATCHES - 2 }, BirdEggEffect { eggTrans = eggs },
    kit.Image { "kit/glow", name = "Glow", size = 160, color = "#ffe08a", additive = true,
                once(0.8, { { field = "scale", values = { 0.3, 1.2 } }, { field = "alpha", values = { 1, 0 } } }) },
    eggs })
end

return effects
