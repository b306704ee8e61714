-- Stock effects. The particle ones play whenever their object is activated.
local basics = require "kit.basics"
local core = require "kit.core"
local palette = require "kit.palette"

local kit = {}
local FESTIVE = { "#ffd94a", "#ff5d7a", "#58d0ff", "#7cf08a", "#c58bff" }

-- Components, to put into any node's list.

function kit.Pulse(spec)
  spec = spec or {}
  local scale = spec.scale or 1.08
  return ScaleTween { from = { 1, 1, 1 }, to = { scale, scale, 1 }, duration = spec.seconds or 0.6, style = "PingPong",
                      ease = "InOutSine" }
end

function kit.Blink(spec)
  spec = spec or {}
  return AlphaTween { from = 1, to = spec.alpha or 0.35, duration = spec.seconds or 0.6, style = "PingPong",
                      ease = "InOutSine" }
end

function kit.Spin(spec)
  return RotationTween { from = { 0, 0, 0 }, to = { 0, 0, -360 }, duration = spec and spec.seconds or 12,
                         style = "Loop", ease = "Linear" }
end

function kit.PopIn()
  return ScaleTween { from = { 0.5, 0.5, 1 }, to = { 1, 1, 1 }, duration = 0.3, ease = "OutBack" }
end

-- Nodes

local function light(name, source, size, motion)
  return core.entry(name, "size color alpha", function(spec)
    return node { Widget { size = { core.pair(spec.size or size) }, alpha = spec.alpha or 0.8 },
      basics.Image { source, name = "Light", size = spec.size or size, color = spec.color or "#ffc94d",
                     additive = true, motion } }
  end)
end

kit.Glow = light("Glow", "kit/glow", 240, kit.Blink { alpha = 0.55, seconds = 0.9 })
kit.Rays = light("Rays", "kit/rays", 420, kit.Spin())

-- `particles` overrides fields of the ParticleSystem.
local function particles(name, size, fields)
  return core.entry(name, "size color count loop picture particles", function(spec)
    local width, height = core.pair(spec.size or size)
    local given = { picture = spec.picture, loop = spec.loop, colors = spec.color and { palette.color(spec.color) } }
    return node { ParticleSystem(core.merge(fields(width, height, spec.count), given, spec.particles)) }
  end)
end

-- Stars that twinkle all over an area.
kit.Sparkle = particles("Sparkle", 160, function(width, height, count)
  return { picture = "kit/spark", additive = true, prewarm = true, area = { width, height }, rate = count or 7,
           life = { 0.7, 1.3 }, speed = { 0, 12 }, size = { 18, 44 }, spin = { -60, 60 }, fadeIn = 0.4, fadeOut = 0.5,
           colors = { "#ffffff", "#ffe49a" } }
end)

-- Stars that fly apart once.
kit.Burst = particles("Burst", 300, function(width, _, count)
  return { picture = "kit/spark", additive = true, loop = false, rate = 0, burst = count or 36, life = { 0.5, 0.9 },
           speed = { width * 0.4, width * 1.5 }, drag = 2.5, size = { 24, 60 }, spin = { -200, 200 }, endScale = 0.3,
           fadeOut = 0.5, colors = { "#ffffff", "#ffd75e", "#ffa53a" } }
end)

-- Coins that spring up from the node and rain down.
kit.CoinShower = particles("CoinShower", 600, function(width, _, count)
  local pace = math.sqrt(width / 600)
  return { picture = "noto:coin@64", loop = false, duration = 1.4, rate = (count or 70) / 1.4, area = { width / 8, 0 },
           direction = 90, spread = 60, speed = { 560 * pace, 920 * pace }, gravity = { 0, -1300 },
           life = { 1.3 * pace, 1.7 * pace }, size = { 40 * pace, 64 * pace }, rotation = { 0, 360 },
           tumble = { 300, 700 }, fadeOut = 0.15 }
end)

-- Coins that rain once from the node down through a band `size` wide and high below it, and no further.
kit.CoinRain = particles("CoinRain", { 640, 200 }, function(width, height, count)
  local speed, gravity, coin = 160, 400, 64
  -- Long enough for the fastest coin to fall the band's height, less its own half.
  local fall = math.max(0, height - coin / 2)
  local life = (math.sqrt(speed * speed + 2 * gravity * fall) - speed) / gravity
  return { picture = "noto:coin@64", loop = false, duration = 1.4, rate = (count or 60) / 1.4, area = { width, 0 },
           direction = 270, spread = 20, speed = { speed * 0.4, speed }, gravity = { 0, -gravity },
           life = { life * 0.7, life }, size = { coin * 0.6, coin }, rotation = { 0, 360 }, tumble = { 300, 700 },
           fadeOut = 0.15 }
end)

-- Paper that drifts down through an area.
kit.Confetti = particles("Confetti", { 1334, 750 }, function(width, height, count)
  return { picture = "kit/confetti", area = { width, height }, prewarm = true, rate = count or 50, direction = 270,
           spread = 50, speed = { 70, 170 }, life = { 1.6, 2.6 }, size = { 12, 20 }, rotation = { 0, 360 },
           spin = { -160, 160 }, tumble = { 200, 600 }, fadeIn = 0.15, colors = FESTIVE }
end)

return kit
