-- The sky behind the birds: a painted distance of hills and cloud banks under its light, and the clouds, rays
-- and motes that drift over it.
local seascape = require "games.fishing.common.seascape"

local skyscape = {}

local WIDTH, HEIGHT = 1334, 750

local scatter, hills = seascape.scatter, seascape.hills

-- A cloud of round puffs on a flat foot.
local function cloud(x, y, width, color, seed)
  return svg.group { blur = 1.2, each(7, function(n)
    local share = (n - 1) / 6
    local r = width * (0.13 + 0.1 * math.sin(share * math.pi) + 0.04 * scatter(n + seed, 0.618))
    return svg.circle { at = { x + (share - 0.5) * width * 0.8, y - r * 0.55 }, radius = r,
                        fill = svg.radial { "#ffffff", color, at = { 0.4, 0.3 }, radius = 1 } }
  end), svg.ellipse { at = { x, y }, size = { width, width * 0.18 }, fill = color } }
end

-- `air` is three colours from the top down to the horizon; `sun` where the light stands, `glow` its colour;
-- `hills` the colours of three ranges from the far; `landmarks` Noto figures far away.
function skyscape.sky(look)
  local seed = look.seed or 1
  local horizon = look.horizon or 560
  return { size = { WIDTH, HEIGHT },
    svg.rect { fill = svg.linear { look.air[3], { 0.45, look.air[2] }, look.air[1], angle = 90 } },
    svg.circle { at = look.sun, radius = 420, fill = svg.radial { svg.alpha(look.glow, 0.75), svg.alpha(look.glow, 0) } },
    svg.circle { at = look.sun, radius = look.sun_size or 46, fill = svg.radial { "#ffffff", look.glow },
                 glow = { look.glow, blur = 12 } },
    each(6, function(n)
      return svg.group { opacity = 0.55,
        cloud(scatter(n + seed, 0.618) * WIDTH, 160 + 260 * scatter(n, 0.414), 260 + 160 * scatter(n, 0.7549),
              svg.mix(look.air[2], "#ffffff", 0.55), n) }
    end),
    each(look.landmarks or {}, function(item)
      return svg.group { opacity = 0.55, blur = 1.2, tint = svg.mix(look.hills[1], look.air[3], 0.4),
        svg.figure { item[1], at = item.at, size = item.size, rotate = item.rotate } }
    end),
    svg.path { hills(horizon - 40, 150, 9, seed), fill = look.hills[1], opacity = 0.7, blur = 3 },
    svg.path { hills(horizon + 40, 110, 13, seed + 1), fill = look.hills[2], opacity = 0.9, blur = 1.5 },
    svg.path { hills(horizon + 120, 70, 7, seed + 2), fill = svg.linear { look.hills[3], svg.darken(look.hills[3], 0.5), angle = 90 } },
    each(4, function(n)
      return cloud(scatter(n + seed, 0.382) * WIDTH, horizon + 20 + 40 * n, 420, svg.mix(look.air[3], "#ffffff", 0.6), n + 7)
    end),
    svg.rect { fill = svg.radial { { 0.55, "#00000000" }, "#0a0a2a70", at = { 0.5, 0.45 }, radius = 0.8 } } }
end

local CLOUDS = {
  { 0.82, 0.9, 280 }, { 0.58, 0.72, 380 }, { 0.9, 0.55, 220 }, { 0.7, 0.36, 320 }, { 0.8, 0.2, 260 },
}

local function puff()
  return picture { size = { 440, 220 }, scale = 0.8, cloud(220, 170, 280, "#e8f4ff", 3) }
end

-- What moves between the sky and the birds: clouds that cross it, rays of the sun, and motes of light.
function skyscape.life(sun)
  local cloud_picture = puff()
  return node { name = "Life",
    node { name = "Rays", at = sun or { -380, 260 }, kit.Rays { size = 1400, color = "#fff6d0", alpha = 0.16 } },
    each(CLOUDS, function(c, n)
      local seconds = 60 / c[1]
      return node { name = "Cloud" .. n, Anchor { side = "Left", offset = { 0, (c[2] - 0.5) * HEIGHT } },
        Sprite { picture = cloud_picture, size = { c[3], c[3] * 0.5 }, alpha = 0.6 },
        ClipPlayer { clips = { drift = clip { length = seconds, loop = true, tracks = {
          { field = "position.x", values = { -300 - c[3], WIDTH + 300 } } } } } } }
    end),
    node { name = "Motes", ParticleSystem { picture = "kit/dot", additive = true, prewarm = true, rate = 5,
      area = { 1600, 1000 }, speed = { 6, 18 }, life = { 4, 7 }, size = { 2, 5 }, fadeIn = 0.4, fadeOut = 0.4,
      alpha = 0.45 } } }
end

-- A layer of the sky's background over the whole screen: a picture, or, bound to the game's background, the
-- room's sky.
function skyscape.layer(name, bind, picture)
  return node { name = name, bind = bind, active = picture == nil, Sprite { picture = picture, size = { WIDTH, HEIGHT } },
                Anchor { stretch = "Cover" } }
end

return skyscape
