-- The sea behind the fish: a painted bed, and the light, weeds and bubbles that move over it.
local seascape = {}

local WIDTH, HEIGHT = 1334, 750
local HORIZON = 300

-- The nth of a row of numbers that lie evenly, yet without pattern, between 0 and 1.
local function scatter(n, stride) return (n * stride) % 1 end

-- A line of hills, filled to the bottom.
local function hills(y, height, count, seed)
  local step = WIDTH / count
  return { "M", -step, HEIGHT + 50, "V", y, each(count + 2, function(n)
    local x, top = (n - 1) * step, y - height * scatter(n + seed, 0.618)
    return { "S", x - step * 0.45, top, x, top }
  end), "V", HEIGHT + 50, "Z" }
end

local function rock(x, y, width, color, seed)
  local corners = each(9, function(n)
    local angle, reach = math.pi * (n - 1) / 8, 0.82 + 0.25 * scatter(n + seed, 0.618)
    return { x - math.cos(angle) * width / 2 * reach, y - math.sin(angle) * width * 0.48 * reach }
  end)
  local paint = svg.linear { svg.lighten(color, 0.28), color, svg.darken(color, 0.45), angle = 20 }
  return { svg.ellipse { at = { x + 10, y + 6 }, size = { width * 1.25, width * 0.22 }, fill = "#00102a66", blur = 7 },
    svg.polygon { corners, fill = paint, stroke = paint, strokeWidth = width * 0.1,
                  attrs = { ["stroke-linejoin"] = "round" } },
    svg.polygon { corners[3], corners[4], corners[5], corners[6], { x - width * 0.04, y - width * 0.22 },
                  fill = "#ffffff", opacity = 0.12 } }
end

local function branches(x, y, angle, length, levels, seed)
  local tip = { x + math.sin(angle) * length, y - math.cos(angle) * length }
  return { { from = { x, y }, to = tip, level = levels },
    levels > 1 and each({ -1, 1 }, function(side)
      local turn = side * (0.28 + 0.34 * scatter(seed + side, 0.618))
      return branches(tip[1], tip[2], angle * 0.85 + turn, length * (0.68 + 0.2 * scatter(seed, 0.414)), levels - 1,
                      seed * 2 + side + 3)
    end) or {} }
end

local function twigs(tree, color, thickness)
  if not tree.from then return each(tree, function(part) return twigs(part, color, thickness) end) end
  return svg.line { tree.from, tree.to, stroke = svg.lighten(color, 0.5 / tree.level ^ 1.3),
                    strokeWidth = thickness * (0.5 + 0.28 * tree.level) }
end

local function coral(x, y, height, color, seed)
  return svg.group { shadow = { color = "#00102a70", blur = 3, x = 3, y = 4 }, each({ -0.6, 0, 0.6 }, function(lean, n)
    return twigs(branches(x, y, lean, height * (lean == 0 and 0.32 or 0.26), 5, seed + n), color, height / 30)
  end) }
end

local function sponges(x, y, height, color)
  return each({ { -24, 0.7, -12 }, { 24, 0.8, 12 }, { 0, 1, 0 }, { -8, 0.45, -4 }, { 34, 0.4, 20 } }, function(tube)
    local tall, left = height * tube[2], x + tube[1] * height / 110
    local wide = height * 0.2
    return svg.group { at = { left, y }, rotate = tube[3],
      svg.rect { at = { left, y - tall / 2 }, size = { wide, tall }, radius = wide * 0.42,
                 fill = svg.linear { svg.lighten(color, 0.3), color, svg.darken(color, 0.45), angle = 90 } },
      svg.ellipse { at = { left, y - tall + wide * 0.24 }, size = { wide * 0.78, wide * 0.4 },
                    fill = svg.darken(color, 0.6), stroke = svg.lighten(color, 0.45), strokeWidth = 2 } }
  end)
end

local function reef(x, side, look, seed)
  local function at(inward) return x + side * inward end
  return { rock(at(10), 590, 250, look.rock, seed), coral(at(70), 520, 170, look.corals[1], seed),
    rock(at(170), 650, 190, look.rock, seed + 2), sponges(at(190), 600, 100, look.corals[2]),
    rock(at(40), 730, 280, svg.darken(look.rock, 0.12), seed + 4), coral(at(130), 700, 150, look.corals[3], seed + 5),
    rock(at(290), 745, 150, look.rock, seed + 7), sponges(at(24), 690, 84, look.corals[1]) }
end

local function landmark(item, look)
  local x, y, size = item.at[1], item.at[2], item.size
  local figure = svg.figure { item[1], at = item.at, size = size, rotate = item.rotate }
  return { not item.far and svg.ellipse { at = { x + 8, y + size * 0.42 }, size = { size, size * 0.2 },
                                          fill = "#00102a59", blur = 6 },
    svg.group { figure, tint = svg.mix(look.water[2], look.water[3], 0.35), blur = item.far and 1.6 or nil,
                opacity = item.far and 0.62 or 1 },
    not item.far and svg.group { figure, opacity = 0.62 } }
end

local function landmarks(look, far)
  return each(look.landmarks, function(item) return (item.far or false) == far and landmark(item, look) end)
end

-- `water` is three colours from the surface down; `landmarks` are Noto figures with `at`, `size`, `rotate`, `far`.
function seascape.bed(look)
  local haze, seed = look.water[2], look.seed
  local floor = hills(HORIZON + 100, 46, 5, seed + 2)
  return { size = { WIDTH, HEIGHT },
    svg.rect { fill = svg.linear { look.water[1], { 0.34, haze }, { 0.7, look.water[3] } } },
    svg.ellipse { at = { 560, -40 }, size = { 1100, 520 }, fill = svg.radial { "#ffffff73", "#ffffff00" } },
    svg.path { hills(HORIZON + 10, 190, 11, seed), fill = look.water[3], opacity = 0.26, blur = 5 },
    landmarks(look, true),
    svg.path { hills(HORIZON + 90, 120, 15, seed + 1), fill = svg.mix(haze, look.water[3], 0.62), opacity = 0.85, blur = 2.5 },
    each(12, function(n)
      return svg.group { opacity = 0.5, blur = 1.4, coral(scatter(n + seed, 0.618) * WIDTH, HORIZON + 105,
        60 + 60 * scatter(n, 0.414), svg.mix(look.corals[n % 3 + 1], haze, 0.62), n) }
    end),
    svg.path { floor, blur = 2,
               fill = svg.linear { svg.mix(haze, look.sand, 0.2), { 0.35, svg.mix(haze, look.sand, 0.62) }, look.sand } },
    each(3, function(n)
      local dune = hills(HORIZON + 120 + n * 88, 50, 5 - n // 2, seed + 3 * n)
      return svg.path { dune, blur = 2, fill = svg.linear { "#ffffff24", { 0.2, "#ffffff00" }, { 0.6, "#00183020" } } }
    end),
    each(70, function(n)
      local depth = scatter(n, 0.5698)
      local at, length = { scatter(n, 0.7549) * WIDTH, HORIZON + 130 + depth * 320 }, 24 + 60 * depth
      return { svg.path { "M", at, "q", length / 2, -7, length, 0, "t", length, 0, stroke = "#00203a", opacity = 0.08,
                          strokeWidth = 1 + 2 * depth },
        n % 2 == 0 and svg.ellipse { at = { WIDTH - at[1], at[2] }, size = { 5 + 12 * depth, 3 + 7 * depth },
                                     fill = svg.linear { svg.lighten(look.rock, 0.4), look.rock }, opacity = 0.6 } }
    end),
    rock(470, 452, 80, svg.mix(look.rock, haze, 0.5), seed), rock(985, 470, 110, svg.mix(look.rock, haze, 0.45), seed + 1),
    coral(1010, 440, 90, svg.mix(look.corals[1], haze, 0.3), seed),
    landmarks(look, false), reef(0, 1, look, seed), reef(WIDTH, -1, look, seed + 11),
    svg.rect { fill = haze, opacity = 0.12 },
    svg.rect { fill = svg.radial { { 0.5, "#00082000" }, "#0008209c", at = { 0.5, 0.42 }, radius = 0.78 } } }
end

-- The net of light that waves throw. It repeats at its edges.
local CAUSTICS = [[<filter id="web" x="0" y="0" width="512" height="512" filterUnits="userSpaceOnUse"
  color-interpolation-filters="sRGB">
  <feTurbulence type="turbulence" baseFrequency="0.0117" numOctaves="1" seed="7" stitchTiles="stitch"/>
  <feColorMatrix values="0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  -5 0 0 0 1"/>
  <feComponentTransfer><feFuncA type="gamma" exponent="3"/></feComponentTransfer></filter>
  <rect width="512" height="512" filter="url(#web)"/>]]

local function loop(seconds, track)
  return ClipPlayer { clips = { loop = clip { length = seconds, loop = true, tracks = track } } }
end

local function caustics(tiles, drift, seconds, alpha)
  return node { name = "Caustics", Anchor { stretch = "Both" },
    Sprite { picture = picture { size = { 512, 512 }, scale = 1, CAUSTICS }, uvRect = { 0, 0, tiles, tiles * 1.1 },
             shader = "Ripple", additive = true, alpha = alpha, color = "#c8f6ff", gradientTop = "#101010" },
    loop(seconds, { { field = "textureOffset", values = { { 0, 0 }, drift } } }) }
end

local function shaft(n)
  local beam = picture { size = { 100, 400 }, scale = 0.6,
    svg.polygon { { 40, -20 }, { 60, -20 }, { 84, 390 }, { 16, 390 }, blur = 6,
                  fill = svg.linear { "#ffffff", { 0.5, "#ffffff55" }, "#ffffff00" } } }
  local lean = -26 + n * 8
  return node { name = "Shaft", Anchor { side = "Top", offset = { -520 + n * 130, 40 } },
    Sprite { picture = beam, size = { 170 + 170 * scatter(n, 0.618), 820 }, pivot = "Top", additive = true,
             color = "#d8f8ff" },
    loop(7 + 6 * scatter(n, 0.414), {
      { field = "rotation.z", values = { lean - 3, lean + 3, lean - 3 }, ease = "InOutSine" },
      { field = "alpha", values = n % 2 == 0 and { 0.06, 0.26, 0.06 } or { 0.24, 0.05, 0.24 }, ease = "InOutSine" } }) }
end

-- Drawn with its root to the right, so that its tip sways as a tail does.
local function weed(corner, x, length, color, n)
  local frond = picture { size = { length, 56 },
    svg.line { { length, 28 }, { 10, 28 }, stroke = svg.darken(color, 0.3), strokeWidth = 4 },
    each(length // 17 - 1, function(leaf)
      local root, side = length - leaf * 17 + 10, leaf % 2 * 2 - 1
      return svg.path { "M", root, 28, "q", -8, side * 24, -40, side * 24, "q", 12, -side * 22, 40, -side * 24,
                        fill = svg.linear { svg.lighten(color, 0.3), svg.darken(color, 0.25), angle = 90 } }
    end) }
  return node { name = "Weed", rotation = -90, Anchor { side = corner, offset = { x, length / 2 - 12 } },
    SwimmingFigure { picture = frond, columns = 12, sway = 24, waves = 0.8, shadowOffset = { 6, -4 } },
    loop(3.4 + 0.5 * n, { { field = "phase", values = { 0, 1 } } }) }
end

function seascape.bubble()
  return picture { size = { 32, 32 },
    svg.circle { inset = 1.5, fill = svg.radial { { 0.55, "#ffffff0d" }, "#ffffff80" }, stroke = "#ffffffb0", strokeWidth = 1 },
    svg.ellipse { at = { 11, 10 }, size = { 8, 5 }, rotate = -35, fill = "#ffffffdd" } }
end

local function spring(x)
  return node { name = "Bubbles", Anchor { side = "Bottom", offset = { x, 60 } },
    ParticleSystem { picture = seascape.bubble(), prewarm = true, rate = 1.7, area = { 50, 10 }, spread = 12,
                     speed = { 45, 95 }, gravity = { 0, 9 }, life = { 4, 7 }, size = { 6, 20 }, endScale = 1.5,
                     fadeIn = 0.1, alpha = 0.75 } }
end

-- What moves between the bed and the fish.
function seascape.life()
  return node { name = "Life", caustics(1.7, { 1, 1 }, 70, 0.2), caustics(2.3, { -1, 1 }, 52, 0.15), each(7, shaft),
    each({ { 26, 340, "#2fae6a" }, { 78, 240, "#6fd05c" }, { 330, 150, "#3cbf8a" } }, function(plant, n)
      return { weed("BottomLeft", plant[1], plant[2], plant[3], n),
               weed("BottomRight", -plant[1] - 8, plant[2] - 30, plant[3], n + 1.4) }
    end),
    each({ -540, -130, 330, 580 }, spring),
    node { name = "Motes", ParticleSystem { picture = "kit/dot", additive = true, prewarm = true, rate = 7,
      area = { 1600, 1000 }, speed = { 4, 16 }, life = { 4, 7 }, size = { 2, 5 }, fadeIn = 0.4, fadeOut = 0.4,
      alpha = 0.5 } } }
end

-- A layer of the sea's background over the whole screen: a picture, or, bound to the game's background, the
-- room's sea with its ripples.
function seascape.layer(name, bind, picture)
  return node { name = name, bind = bind, active = picture == nil,
                Sprite { picture = picture, size = { 1334, 750 }, shader = picture == nil and "Ripple" or nil },
                Anchor { stretch = "Cover" } }
end

-- The light under the surface, brightest at its top edge and fading out below; it is added to what lies below,
-- so its dark is nothing.
function seascape.surface_light()
  picture("surface_light", { size = { 512, 64 }, scale = 1,
    svg.rect { fill = svg.linear { "#bff6ff", { 0.2, "#3c8ca0" }, { 0.6, "#0a2a36" }, "#000000", angle = 0 } },
    each(9, function(n)
      return svg.ellipse { at = { n * 58 - 20, 10 }, size = { 70, 8 }, fill = "#ffffff", opacity = 0.6, blur = 3 }
    end) })
end

-- For other landscapes.
seascape.hills, seascape.scatter = hills, scatter

return seascape
