-- Drawings of sea creatures, all facing right. Each takes its look and gives { size = …, shapes… }.
local creatures = {}

-- Gives a function that reads a path whose numbers are shares of the width and height, x and y in turn.
local function pen(size)
  return function(steps)
    local axis = 0
    return each(steps, function(step)
      if type(step) == "string" then return step end
      axis = axis % 2 + 1
      return step * size[axis]
    end)
  end
end

local function eye(at, radius, iris)
  return svg.group {
    svg.circle { at = at, radius = radius, fill = iris or "#ffffff", stroke = "#00000066", strokeWidth = radius * 0.16 },
    svg.circle { at = { at[1] + radius * 0.2, at[2] }, radius = radius * 0.62, fill = "#10121f" },
    svg.circle { at = { at[1] + radius * 0.38, at[2] - radius * 0.28 }, radius = radius * 0.22, fill = "#ffffff" } }
end

-- The shapes, and their mirror image across the middle line.
local function both_sides(size, shapes)
  return { shapes, svg.group { shapes, at = { size[1] / 2, size[2] / 2 }, scale = { 1, -1 } } }
end

-- Markings: each gives a function of the drawing's size.

function creatures.bands(color, edge, width, places)
  return function(size)
    return each(places, function(x)
      local band = pen(size) { "M", x - 0.02, 0, "Q", x + 0.06, 0.5, x - 0.02, 1 }
      return { edge and svg.path { band, stroke = edge, strokeWidth = (width + 0.03) * size[1] },
               svg.path { band, stroke = color, strokeWidth = width * size[1] } }
    end)
  end
end

function creatures.streaks(color, width, heights)
  return function(size)
    return each(heights, function(y)
      return svg.path { pen(size) { "M", 0.15, 0.5 + (y - 0.5) * 0.5, "Q", 0.5, y + (y - 0.5) * 0.5, 0.8, y },
                        stroke = color, strokeWidth = width * size[2], attrs = { ["stroke-linecap"] = "round" } }
    end)
  end
end

function creatures.spots(color, radius, count)
  return function(size)
    return each(count, function(n)
      return svg.circle { at = { (0.24 + 0.52 * (n * 0.7549 % 1)) * size[1], (0.2 + 0.36 * (n * 0.5698 % 1)) * size[2] },
                          radius = radius * (0.6 + 0.6 * (n * 0.618 % 1)), fill = color }
    end)
  end
end

function creatures.scales(color, radius)
  return function(size)
    return each(math.floor(size[1] * 0.72 / radius), function(column)
      return each(math.ceil(size[2] / radius / 2) + 1, function(line)
        local x, y = column * radius, (line * 2 - 3 + column % 2) * radius
        return svg.path { "M", x, y, "a", radius, radius, 0, 0, 0, 0, 2 * radius, stroke = color,
                          strokeWidth = radius * 0.16 }
      end)
    end)
  end
end

-- A fish from the side. `girth`, `tail`, `crest` and `keel` are shares of the height; `notch` is how far the tail
-- is forked and `nose` where the body ends, in shares of the width.
function creatures.fish(look)
  local size, path = look.size, pen(look.size)
  local width, height = size[1], size[2]
  local d, tail, notch, nose = look.girth, look.tail or 0.3, look.notch or 0.1, look.nose or 0.97
  local crest, keel, blunt = look.crest or 0.14, look.keel or 0.1, look.sleek and 0.5 or 0.78
  local line = math.max(1, width * 0.009)
  local outline = path { "M", nose, 0.52, "C", nose - 0.04, 0.5 - d * blunt, 0.76, 0.5 - d * 1.04, 0.58, 0.5 - d,
    "C", 0.42, 0.5 - d * 0.95, 0.3, 0.5 - d * 0.4, 0.19, 0.46, "L", 0.19, 0.54,
    "C", 0.3, 0.5 + d * 0.4, 0.42, 0.5 + d * 0.95, 0.58, 0.5 + d,
    "C", 0.76, 0.5 + d * 1.04, nose - 0.04, 0.5 + d * blunt, nose, 0.52, "Z" }

  local function fin(steps, root)
    local shape = path(steps)
    return svg.group {
      svg.path { shape, fill = svg.linear { svg.lighten(look.fins, 0.3), look.fins, angle = 90 },
                 stroke = svg.darken(look.fins, 0.45), strokeWidth = line, attrs = { ["stroke-linejoin"] = "round" } },
      not look.sleek and svg.rays { at = { root[1] * width, root[2] * height }, radius = width, count = 30,
                                    fill = svg.darken(look.fins, 0.4), opacity = 0.25, clip = svg.path { shape } } }
  end
  -- A fin reaches no further than the picture's edge, so that none is cut off flat: a sleek fin's tip is its
  -- end, another's curve bulges to about seven eighths of its reach.
  local function back_fin(side, reach)
    reach = math.min(reach, look.sleek and 0.49 - d or (0.47 - 0.94 * d) / 0.875)
    local base, tip = 0.5 + side * d * 0.8, 0.5 + side * (d + reach)
    if look.sleek then
      local x = side < 0 and 0.66 or 0.42
      return fin({ "M", x, base, "Q", x - 0.06, tip, x - 0.16, tip, "Q", x - 0.12, base, x - 0.17, 0.5, "Z" })
    end
    return fin({ "M", side < 0 and 0.76 or 0.62, base, "C", 0.64, tip, 0.46, tip + side * 0.03, 0.3, tip - side * d * 0.25,
                 "Q", 0.32, 0.5 + side * d * 0.6, 0.27, 0.5, "Z" }, { 0.7, 0.5 })
  end

  local eye_x = nose - (look.sleek and 0.11 or 0.14)
  return { size = size, look.behind and look.behind(size) or {},
    fin({ "M", 0.25, 0.5, "C", 0.17, 0.42, 0.12, 0.5 - tail * 0.85, 0.025, 0.5 - tail, "Q", notch * 0.6, 0.4, notch, 0.5,
          "Q", notch * 0.6, 0.6, 0.025, 0.5 + tail * (look.sleek and 0.75 or 1),
          "C", 0.12, 0.5 + tail * 0.7, 0.17, 0.58, 0.25, 0.5, "Z" }, { 0.26, 0.5 }),
    back_fin(-1, crest), back_fin(1, keel),
    svg.path { outline, fill = svg.linear(look.body) },
    svg.group { clip = svg.path { outline }, look.markings and look.markings(size),
      svg.ellipse { at = { 0.62 * width, (0.5 - d * 0.58) * height }, size = { 0.5 * width, d * 0.36 * height },
                    fill = "#ffffff", opacity = 0.42, blur = d * height * 0.1 },
      svg.path { outline, stroke = svg.darken(look.body[1], 0.5), strokeWidth = d * height * 0.3, opacity = 0.3,
                 blur = d * height * 0.1 } },
    svg.path { outline, stroke = svg.darken(look.body[1], 0.55), strokeWidth = line },
    each(look.gills or 1, function(n)
      local x = eye_x - 0.07 - n * 0.022
      return svg.path { path { "M", x, 0.5 - d * 0.35, "Q", x - 0.035, 0.5 + d * 0.05, x, 0.5 + d * 0.45 },
                        stroke = "#00000055", strokeWidth = line }
    end),
    fin({ "M", 0.66, 0.5 + d * 0.3, "Q", 0.6, 0.5 + d * (look.sleek and 1.5 or 0.95), 0.49, 0.5 + d * (look.sleek and 1.8 or 0.7),
          "Q", look.sleek and 0.56 or 0.48, 0.5 + d * (look.sleek and 0.9 or 0.15), 0.58, 0.5 + d * 0.25, "Z" }, { 0.68, 0.55 }),
    svg.path { path { "M", nose - 0.015, 0.54, "Q", nose - 0.06, 0.54 + d * 0.26, nose - 0.12, 0.53 + d * 0.2 },
               stroke = "#00000099", strokeWidth = line * 1.2 },
    eye({ eye_x * width, (0.5 - d * 0.22) * height }, (look.eye or 0.05) * width, look.iris),
    look.over and look.over(size) or {} }
end

function creatures.spines(color)
  return function(size)
    return svg.star { at = { 0.6 * size[1], 0.5 * size[2] }, radius = size[2] * 0.49, inner = size[2] * 0.34,
                      points = 20, fill = color, stroke = svg.darken(color, 0.5), strokeWidth = 1 }
  end
end

function creatures.sword(size)
  return svg.path { pen(size) { "M", 0.78, 0.45, "L", 0.998, 0.5, "L", 0.78, 0.54, "Z" }, fill = "#b9d4ee",
                    stroke = "#1b3560", strokeWidth = 1.5 }
end

function creatures.lantern(size)
  local bulb = { 0.9 * size[1], 0.17 * size[2] }
  return { svg.path { pen(size) { "M", 0.68, 0.24, "C", 0.72, 0, 0.88, 0, 0.9, 0.15 }, stroke = "#3d2a73", strokeWidth = 3 },
    svg.circle { at = bulb, radius = size[2] * 0.06, fill = "#fffbd0", glow = { "#ffe95a", blur = 3.5 } },
    svg.path { pen(size) { "M", 0.9, 0.55, "Q", 0.84, 0.74, 0.7, 0.62, "Z" }, fill = "#1d0b30" },
    each(4, function(n)
      local x, y = 0.9 - n * 0.04, 0.545 + n * 0.014
      return svg.path { pen(size) { "M", x + 0.035, y - 0.01, "L", x + 0.018, y + 0.07, "L", x, y, "Z" }, fill = "#fff" }
    end) }
end

-- The rest are seen from above.

function creatures.turtle(look)
  local size, path = look.size, pen(look.size)
  local skin = { fill = svg.linear { svg.lighten(look.skin, 0.25), look.skin }, stroke = svg.darken(look.skin, 0.55) }
  local function limb(steps) return svg.path { path(steps), fill = skin.fill, stroke = skin.stroke, strokeWidth = 1.6 } end
  local centre = { 0.44 * size[1], 0.5 * size[2] }
  local shell = { 0.62 * size[1], 0.54 * size[2] }
  local function plate(dx, dy)
    local radius = size[1] * 0.088
    return svg.star { at = { centre[1] + dx * radius, centre[2] + dy * radius }, radius = radius, inner = radius, points = 3,
                      fill = svg.radial { svg.lighten(look.shell, 0.4), look.shell },
                      stroke = svg.darken(look.shell, 0.5), strokeWidth = 1.6 }
  end
  return { size = size,
    both_sides(size, { limb { "M", 0.7, 0.38, "C", 0.78, 0.16, 0.6, 0.02, 0.36, 0.03, "C", 0.5, 0.12, 0.56, 0.2, 0.55, 0.34, "Z" },
      limb { "M", 0.28, 0.34, "C", 0.2, 0.2, 0.08, 0.22, 0.04, 0.27, "Q", 0.1, 0.4, 0.2, 0.43, "Z" } }),
    limb { "M", 0.16, 0.47, "L", 0.05, 0.5, "L", 0.16, 0.53, "Z" },
    limb { "M", 0.7, 0.43, "C", 0.86, 0.36, 0.98, 0.42, 0.98, 0.5, "C", 0.98, 0.58, 0.86, 0.64, 0.7, 0.57, "Z" },
    both_sides(size, eye({ 0.9 * size[1], 0.44 * size[2] }, size[1] * 0.026)),
    svg.ellipse { at = centre, size = shell, fill = svg.darken(look.shell, 0.2), stroke = svg.darken(look.shell, 0.6),
                  strokeWidth = 2 },
    svg.group { clip = svg.ellipse { at = centre, size = { shell[1] * 0.9, shell[2] * 0.87 } },
      each({ -3.6, -1.8, 0, 1.8, 3.6 }, function(x) return { plate(x, 0), plate(x + 0.9, 1.56), plate(x + 0.9, -1.56),
                                                             plate(x, 3.1), plate(x, -3.1) } end) },
    svg.ellipse { at = { centre[1] + 6, centre[2] - 10 }, size = { shell[1] * 0.55, shell[2] * 0.3 }, fill = "#ffffff",
                  opacity = 0.35, blur = 4 } }
end

function creatures.ray(look)
  local size, path = look.size, pen(look.size)
  local dark = svg.darken(look.skin, 0.6)
  local wings = path { "M", 0.92, 0.5, "C", 0.93, 0.36, 0.82, 0.36, 0.76, 0.26, "C", 0.7, 0.14, 0.6, 0.04, 0.44, 0.02,
    "C", 0.52, 0.2, 0.48, 0.36, 0.32, 0.46, "L", 0.32, 0.54, "C", 0.48, 0.64, 0.52, 0.8, 0.44, 0.98,
    "C", 0.6, 0.96, 0.7, 0.86, 0.76, 0.74, "C", 0.82, 0.64, 0.93, 0.64, 0.92, 0.5, "Z" }
  return { size = size,
    svg.path { path { "M", 0.36, 0.475, "L", 0.01, 0.5, "L", 0.36, 0.525, "Z" }, fill = look.skin, stroke = dark },
    both_sides(size, svg.path { path { "M", 0.86, 0.39, "Q", 0.98, 0.37, 0.985, 0.45, "Q", 0.94, 0.43, 0.9, 0.46, "Z" },
                          fill = look.skin, stroke = dark, strokeWidth = 1.6 }),
    svg.path { wings, stroke = dark, strokeWidth = 2,
               fill = svg.linear { look.tips, look.skin, svg.darken(look.skin, 0.2), look.skin, look.tips } },
    svg.ellipse { at = { 0.66 * size[1], 0.5 * size[2] }, size = { 0.44 * size[1], 0.12 * size[2] }, fill = "#ffffff",
                  opacity = 0.3, blur = 5 },
    svg.group { clip = svg.path { wings }, both_sides(size, each(16, function(n)
      return svg.circle { at = { (0.5 + 0.27 * (n * 0.7549 % 1)) * size[1], (0.14 + 0.3 * (n * 0.5698 % 1)) * size[2] },
                          radius = 1.5 + 2.5 * (n * 0.618 % 1), fill = "#e9fbff", opacity = 0.85 }
    end)) },
    both_sides(size, eye({ 0.85 * size[1], 0.425 * size[2] }, size[1] * 0.024)) }
end

function creatures.jellyfish(look)
  local size, path = look.size, pen(look.size)
  local pale = svg.lighten(look.skin, 0.6)
  return { size = size,
    each(7, function(n)
      local y, bend = 0.2 + n * 0.075, n % 2 == 0 and 0.09 or -0.09
      return svg.path { path { "M", 0.62, y, "Q", 0.48, y + bend, 0.34, y, "T", 0.03 + n % 3 * 0.05, y },
                        stroke = n % 2 == 0 and look.skin or pale, strokeWidth = n % 2 == 0 and 5 or 2.2, opacity = 0.85,
                        attrs = { ["stroke-linecap"] = "round" } }
    end),
    svg.path { path { "M", 0.6, 0.12, "C", 1.06, 0.02, 1.06, 0.98, 0.6, 0.88, "Q", 0.52, 0.79, 0.59, 0.69,
                      "Q", 0.51, 0.6, 0.58, 0.5, "Q", 0.51, 0.4, 0.59, 0.31, "Q", 0.52, 0.21, 0.6, 0.12, "Z" },
               fill = svg.radial { "#ffffff", pale, look.skin, at = { 0.65, 0.4 }, radius = 0.7 }, stroke = pale,
               strokeWidth = 1.5, opacity = 0.92, glow = { look.skin, blur = 2 } },
    each({ 0.36, 0.5, 0.64 }, function(y)
      return svg.ellipse { at = { 0.73 * size[1], y * size[2] }, size = { 14, 8 }, stroke = look.skin, strokeWidth = 2 }
    end) }
end

function creatures.dragon(look)
  local size, path = look.size, pen(look.size)
  local gold, dark, flame = look.skin, svg.darken(look.skin, 0.6), svg.linear { "#ffd24a", look.mane, angle = 270 }
  local function part(steps, fill)
    return svg.path { path(steps), fill = fill, stroke = dark, strokeWidth = 2, attrs = { ["stroke-linejoin"] = "round" } }
  end
  local hide = svg.linear { svg.darken(gold, 0.3), gold, svg.lighten(gold, 0.65), gold, svg.darken(gold, 0.3) }
  local body = path { "M", 0.84, 0.38, "C", 0.6, 0.31, 0.3, 0.38, 0.08, 0.485, "L", 0.08, 0.515,
                      "C", 0.3, 0.62, 0.6, 0.69, 0.84, 0.62, "Z" }
  local function leg(x)
    return { part({ "M", x, 0.42, "Q", x + 0.01, 0.2, x - 0.04, 0.17, "L", x - 0.055, 0.24, "Q", x - 0.03, 0.28, x - 0.04, 0.44,
                    "Z" }, gold),
      part({ "M", x - 0.035, 0.17, "L", x - 0.06, 0.07, "L", x - 0.055, 0.16, "L", x - 0.09, 0.13, "L", x - 0.063, 0.2,
             "L", x - 0.092, 0.25, "L", x - 0.05, 0.245, "Z" }, "#fff6dc") }
  end
  return { size = size,
    both_sides(size, { leg(0.68), leg(0.38),
      part({ "M", 0.14, 0.5, "Q", 0.1, 0.26, 0.02, 0.24, "Q", 0.055, 0.34, 0.05, 0.38, "Q", 0.02, 0.36, 0.004, 0.4,
             "Q", 0.03, 0.44, 0.01, 0.5, "Z" }, flame),
      each(11, function(n)
        local x, y = 0.14 + n * 0.052, 0.47 - 0.1 * math.min(1, n / 7)
        return part({ "M", x + 0.03, y + 0.03, "Q", x + 0.01, y - 0.07, x - 0.03, y - 0.085, "L", x - 0.018, y + 0.03, "Z" }, flame)
      end) }),
    svg.path { body, fill = hide, stroke = dark, strokeWidth = 2 },
    svg.group { creatures.scales(svg.darken(gold, 0.35), 8)({ size[1] * 1.2, size[2] }), clip = svg.path { body } },
    each(14, function(n)
      local x = 0.1 + n * 0.046
      return part({ "M", x + 0.022, 0.5, "L", x, 0.47, "L", x - 0.026, 0.5, "L", x, 0.53, "Z" }, flame)
    end),
    both_sides(size, {
      part({ "M", 0.88, 0.4, "Q", 0.84, 0.16, 0.76, 0.14, "Q", 0.79, 0.24, 0.785, 0.28, "Q", 0.76, 0.24, 0.725, 0.27,
             "Q", 0.76, 0.34, 0.755, 0.39, "Q", 0.73, 0.39, 0.715, 0.44, "L", 0.78, 0.5, "Z" }, flame),
      svg.path { path { "M", 0.965, 0.43, "C", 0.99, 0.2, 0.92, 0.26, 0.9, 0.14, "S", 0.85, 0.06, 0.82, 0.07 },
                 stroke = "#fff1b0", strokeWidth = 2.5, attrs = { ["stroke-linecap"] = "round" } } }),
    part({ "M", 0.99, 0.5, "C", 0.995, 0.38, 0.95, 0.41, 0.925, 0.39, "C", 0.89, 0.28, 0.8, 0.3, 0.785, 0.5,
           "C", 0.8, 0.7, 0.89, 0.72, 0.925, 0.61, "C", 0.95, 0.59, 0.995, 0.62, 0.99, 0.5, "Z" }, hide),
    both_sides(size, {
      part({ "M", 0.85, 0.43, "Q", 0.8, 0.33, 0.72, 0.32, "Q", 0.76, 0.355, 0.775, 0.38, "L", 0.745, 0.4, "Q", 0.8, 0.41, 0.835,
             0.47, "Z" }, "#fff6dc"),
      eye({ 0.888 * size[1], 0.41 * size[2] }, 9, "#ff5a3c"),
      svg.path { path { "M", 0.912, 0.465, "Q", 0.875, 0.48, 0.858, 0.39 }, stroke = look.mane, strokeWidth = 4 },
      svg.ellipse { at = { 0.972 * size[1], 0.46 * size[2] }, size = { 8, 5 }, fill = dark } }) }
end

-- Seen from above and facing right: a shell between two claws, with four legs on each side.
-- The golden toad: a coin in its mouth, three legs, and warts of jade.
function creatures.toad(size)
  local w, h = size[1], size[2]
  local gold = svg.radial { "#fff6b0", "#ffc226", "#a86a08", at = { 0.45, 0.35 }, radius = 0.8 }
  local ink = "#4a2a04"
  local function leg(x, y, turn)
    return svg.group { at = { x, y }, rotate = turn,
      svg.ellipse { size = { w * 0.16, h * 0.26 }, fill = gold, stroke = ink, strokeWidth = 2 },
      each(3, function(n)
        return svg.circle { at = { (n - 2) * w * 0.045, h * 0.12 }, radius = w * 0.026, fill = "#ffe066", stroke = ink,
                            strokeWidth = 1.5 }
      end) }
  end
  return { size = size,
    leg(w * 0.3, h * 0.78, -30), leg(w * 0.7, h * 0.78, 30), leg(w * 0.5, h * 0.18, 180),
    svg.ellipse { at = { w * 0.5, h * 0.52 }, size = { w * 0.78, h * 0.62 }, fill = gold, stroke = ink, strokeWidth = 3,
                  shadow = true },
    each(9, function(n)
      local angle = n * 2.39
      return svg.circle { at = { w * (0.5 + 0.26 * math.cos(angle) * (n % 3 + 1) / 3), h * (0.5 + 0.18 * math.sin(angle) * (n % 3 + 1) / 3) },
                          radius = w * 0.022, fill = svg.radial { "#b8ffd8", "#1a9a5a" }, stroke = "#0a5a34", strokeWidth = 1 }
    end),
    each({ -1, 1 }, function(side)
      return { svg.circle { at = { w * (0.5 + side * 0.17), h * 0.27 }, radius = w * 0.085, fill = gold, stroke = ink, strokeWidth = 2 },
               svg.circle { at = { w * (0.5 + side * 0.17), h * 0.26 }, radius = w * 0.055, fill = "#ffffff", stroke = ink, strokeWidth = 1.5 },
               svg.circle { at = { w * (0.5 + side * 0.17), h * 0.25 }, radius = w * 0.03, fill = "#1a0c02" } }
    end),
    svg.path { "M", w * 0.34, h * 0.66, "Q", w * 0.5, h * 0.76, w * 0.66, h * 0.66, stroke = ink, strokeWidth = 3 },
    svg.circle { at = { w * 0.5, h * 0.72 }, radius = w * 0.08, fill = svg.linear { "#fff6b8", "#ffc21f", "#c97a00" },
                 stroke = "#8a5000", strokeWidth = 2 },
    svg.rect { at = { w * 0.5, h * 0.72 }, size = { w * 0.05, w * 0.05 }, fill = "#8a5000" } }
end

function creatures.crab(look)
  local size, path = look.size, pen(look.size)
  local shell, dark = look.shell, svg.darken(look.shell, 0.55)
  local function part(steps, fill)
    return svg.path { path(steps), fill = fill, stroke = dark, strokeWidth = 2.5, attrs = { ["stroke-linejoin"] = "round" } }
  end
  local paint = svg.radial { svg.lighten(shell, 0.55), shell, svg.darken(shell, 0.35), at = { 0.6, 0.4 }, radius = 0.75 }
  local function side()
    return { each(4, function(n)
        -- A jointed leg: out from the shell, then bent back, with a pointed tip.
        local x = 0.34 + n * 0.08
        local knee = { x - 0.02 - n * 0.01, 0.2 }
        local leg = path { "M", x, 0.36, "Q", knee[1] + 0.04, 0.26, knee[1], knee[2], "Q", knee[1] - 0.05, 0.12, knee[1] - 0.1, 0.08 }
        return { svg.path { leg, stroke = dark, strokeWidth = size[2] * 0.06, attrs = { ["stroke-linecap"] = "round" } },
                 svg.path { leg, stroke = svg.darken(shell, 0.1), strokeWidth = size[2] * 0.04,
                            attrs = { ["stroke-linecap"] = "round" } } }
      end),
      part({ "M", 0.66, 0.36, "Q", 0.76, 0.22, 0.8, 0.18, "L", 0.84, 0.22, "Q", 0.76, 0.3, 0.7, 0.4, "Z" }, paint),
      part({ "M", 0.78, 0.2, "C", 0.86, 0.04, 1.0, 0.08, 0.99, 0.22, "L", 0.9, 0.2, "L", 0.96, 0.28,
             "C", 0.92, 0.34, 0.8, 0.3, 0.78, 0.2, "Z" }, paint),
      svg.path { path { "M", 0.7, 0.43, "L", 0.765, 0.41 }, stroke = dark, strokeWidth = 5, attrs = { ["stroke-linecap"] = "round" } },
      svg.circle { at = { 0.77 * size[1], 0.41 * size[2] }, radius = size[2] * 0.035, fill = "#111", stroke = "#fff",
                   strokeWidth = 1.5 } }
  end
  return { size = size, both_sides(size, side()),
    svg.ellipse { at = { 0.53 * size[1], 0.5 * size[2] }, size = { 0.46 * size[1], 0.5 * size[2] }, fill = paint,
                  stroke = dark, strokeWidth = 3, shadow = true },
    look.markings and svg.group { look.markings(size) } or {},
    each(5, function(n)
      return svg.circle { at = { (0.38 + n * 0.05) * size[1], (0.5 + (n % 2 - 0.5) * 0.12) * size[2] },
                          radius = size[2] * 0.025, fill = svg.lighten(shell, 0.7), opacity = 0.8 }
    end),
    look.crown and svg.figure { "crown", at = { 0.5 * size[1], 0.5 * size[2] }, size = size[2] * 0.32, rotate = 90 } or {} }
end

-- Seen from above and facing right: a round head and eight arms that trail behind it.
function creatures.octopus(look)
  local size, path = look.size, pen(look.size)
  local skin, dark, pale = look.skin, svg.darken(look.skin, 0.55), svg.lighten(look.skin, 0.55)
  return { size = size,
    each(8, function(n)
      local y = 0.16 + n * 0.097
      local bend = (n % 2 == 0 and 1 or -1) * 0.08
      local arm = path { "M", 0.6, 0.5 + (y - 0.5) * 0.4, "C", 0.45, y + bend, 0.3, y - bend, 0.02 + (n % 3) * 0.04, y + bend * 0.5 }
      return { svg.path { arm, stroke = dark, strokeWidth = size[2] * 0.085, attrs = { ["stroke-linecap"] = "round" } },
               svg.path { arm, stroke = svg.linear { skin, pale }, strokeWidth = size[2] * 0.06,
                          attrs = { ["stroke-linecap"] = "round" } },
               svg.path { arm, stroke = "#fff4f0", strokeWidth = size[2] * 0.018, dash = "2 7", opacity = 0.8 } }
    end),
    svg.ellipse { at = { 0.74 * size[1], 0.5 * size[2] }, size = { 0.46 * size[1], 0.56 * size[2] },
                  fill = svg.radial { pale, skin, dark, at = { 0.62, 0.4 }, radius = 0.8 }, stroke = dark, strokeWidth = 3,
                  shadow = true },
    look.markings and svg.group { look.markings(size) } or {},
    eye({ 0.8 * size[1], 0.36 * size[2] }, size[2] * 0.06, look.iris),
    eye({ 0.8 * size[1], 0.64 * size[2] }, size[2] * 0.06, look.iris) }
end

-- A drawing, as large as fits into another size.
function creatures.fitted(drawing, size)
  local scale = math.min(size[1] / drawing.size[1], size[2] / drawing.size[2], 1.7)
  local left, top = (size[1] - scale * drawing.size[1]) / 2, (size[2] - scale * drawing.size[2]) / 2
  return { size = size, svg.group { { table.unpack(drawing) },
    attrs = { transform = ("translate(%g %g) scale(%g)"):format(left, top, scale) } } }
end

-- For drawings of other creatures.
creatures.pen, creatures.both_sides, creatures.eye = pen, both_sides, eye

return creatures
