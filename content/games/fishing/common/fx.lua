-- The pieces of which the fishing games make their effects: bubbles, rings, light over the screen, and the
-- banner of a notice that comes in, stays and fades.
local motion = require "games.fishing.common.motion"
local seascape = require "games.fishing.common.seascape"

local fx = {}
local once = motion.once

fx.OVER_CATCHES = 20

-- A burst of bubbles, in a node of its own. `bubbling` is the burst alone, for an effect's own root that shows
-- more below it: a net's mesh, of which hundreds are out at once, each then one object fewer.
function fx.bubbling(count, speed)
  return ParticleSystem { picture = seascape.bubble(), loop = false, rate = 0, burst = count,
    speed = { speed * 0.3, speed }, drag = 3, gravity = { 0, 160 }, life = { 0.5, 0.95 }, size = { 8, 22 } }
end

function fx.bubbles(count, speed) return node { name = "Bubbles", fx.bubbling(count, speed) } end

-- What bubbles are under the sky: feathers that drift down.
function fx.feather()
  return picture { size = { 40, 40 },
    svg.path { "M", 6, 36, "Q", 10, 10, 36, 4, "Q", 30, 26, 6, 36, "Z", fill = svg.linear { "#ffffff", "#ffe8c8" },
               stroke = "#c8a878", strokeWidth = 1.5 },
    svg.path { "M", 6, 36, "Q", 18, 20, 32, 8, stroke = "#c8a878", strokeWidth = 1.2 } }
end

function fx.feathering(count, speed)
  return ParticleSystem { picture = fx.feather(), loop = false, rate = 0, burst = count,
    speed = { speed * 0.3, speed }, drag = 3, gravity = { 0, -120 }, life = { 0.6, 1.1 }, size = { 10, 24 },
    spin = { -180, 180 } }
end

function fx.feathers(count, speed) return node { name = "Feathers", fx.feathering(count, speed) } end

function fx.ring(color, size, seconds)
  return kit.Image { "kit/shockwave", name = "Ring", size = size, color = color, additive = true,
    once(seconds, { { field = "scale", values = { 0.1, 1 }, ease = "OutCubic" }, { field = "alpha", values = { 1, 0.8, 0 } } }) }
end

-- Covers the screen, with light along its edges or, when `plain`, all over.
function fx.flicker(color, animation, plain, name)
  return node { name = name or "flicker", Anchor { stretch = "Both" }, animation,
    Sprite { picture = not plain and "rim_light" or nil, plain = plain, color = color, additive = true } }
end

-- Frost over the screen, thickest along its edges; not a light, so it whitens what it covers.
function fx.frost(animation)
  return node { name = "Frost", Anchor { stretch = "Both" }, animation, Sprite { picture = "frost", color = "#f4fcff" } }
end

-- Where a table's toasts stand: over the banners in the middle of the screen, under the cannons at the top.
function fx.toast_place()
  return node { name = "ToastPlace", at = { 0, 135 } }
end

function fx.alpha(...) return { { field = "alpha", values = { ... } } } end

-- Comes in, stays, and fades when its seconds are nearly over.
function fx.notice(seconds, children)
  return node { Widget { depth = fx.OVER_CATCHES }, children, once(seconds, {
    { field = "alpha", times = { 0, 0.25, seconds - 0.4, seconds }, values = { 0, 1, 1, 0 } },
    { path = "Banner", field = "scale", times = { 0, 0.4 }, values = { 1.7, 1 }, ease = "OutBack" } }) }
end

function fx.banner(color, height, children, edge)
  local function faded(middle) return svg.linear { svg.alpha(middle, 0), middle, middle, svg.alpha(middle, 0), angle = 90 } end
  local band = { size = { 550, height / 2 }, svg.rect { fill = faded(color), opacity = 0.88 },
    each({ 1.5, height / 2 - 1.5 }, function(y)
      return svg.rect { at = { 275, y }, size = { 550, 2 }, fill = faded(edge or "#ffe08a") }
    end) }
  return kit.Image { band, name = "Banner", size = { 1100, height }, children }
end

return fx
