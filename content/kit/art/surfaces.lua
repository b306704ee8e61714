-- Boxes, buttons and frames. Like all of kit.art, each function returns what `picture` takes.
local palette = require "kit.palette"

local art = {}
local gold = palette.gradient "gold"
local gloss = svg.linear { "#ffffff8c", "#ffffff14" }

-- A sliced rounded rectangle: { radius, fill, stroke, strokeWidth }.
function art.box(look)
  local radius, line = look.radius or 16, look.stroke and (look.strokeWidth or 2) or 0
  local edge = math.ceil(math.max(radius, line)) + 1
  return { size = { 2 * edge + 8, 2 * edge + 32 }, slice = edge,
    svg.rect { inset = line / 2, radius = math.max(0, radius - line / 2), fill = look.fill or "none",
               stroke = look.stroke, strokeWidth = look.stroke and line } }
end

-- A box of one height with round ends, to stretch sideways.
function art.pill(height, look)
  local line, edge = look.stroke and (look.strokeWidth or 2) or 0, math.ceil(height / 2)
  return { size = { 2 * edge + 8, height }, slice = { edge, 0, edge, 0 },
    svg.rect { inset = line / 2, radius = (height - line) / 2, fill = look.fill or "none", stroke = look.stroke,
               strokeWidth = look.stroke and line } }
end

-- A glossy button of one height, to stretch sideways. Its ends are round unless `radius` is given.
function art.button(finish, height, radius)
  finish, height = palette.finish(finish), height or 68
  local lip = math.max(2, height * 0.05)
  local body = height - 2 * lip
  radius = math.min(radius or body, body / 2)
  local edge = math.ceil(radius + 4)
  local width = 2 * edge + 8
  local function slab(drop, look)
    look.size, look.at, look.radius = { width - 4, body - 1 }, { width / 2, body / 2 + 0.5 + drop }, radius
    return svg.rect(look)
  end
  return { size = { width, height }, slice = { edge, 0, edge, 0 },
    slab(lip * 1.4, { fill = "#00000059", blur = lip * 0.35 }),
    slab(lip, { fill = svg.darken(finish[3], 0.4) }),
    slab(0, { fill = palette.gradient(finish), stroke = svg.alpha(svg.lighten(finish[1], 0.4), 0.85),
              strokeWidth = 1.5 }),
    svg.rect { size = { width - 10 - radius * 0.45, body * 0.42 }, at = { width / 2, body * 0.28 },
               radius = math.min(radius * 0.8, body * 0.21), fill = gloss, opacity = 0.75 } }
end

-- A round button; the "dark" one has a gold rim.
function art.disc(finish, size)
  size = size or 64
  local rimmed, radius = finish == "dark", size * 0.46
  local centre, rim = { size / 2, size * 0.48 }, math.max(1.5, size * (rimmed and 0.05 or 0.028))
  return { size = { size, size },
    svg.circle { at = { size / 2, size * 0.515 }, radius = radius, fill = "#00000073", blur = size * 0.012 },
    svg.circle { at = centre, radius = radius - rim / 2, fill = palette.gradient(finish), strokeWidth = rim,
                 stroke = rimmed and gold or svg.lighten(palette.finish(finish)[1], 0.4) },
    svg.ellipse { at = { size / 2, size * 0.27 }, size = { size * 0.58, size * 0.32 }, fill = gloss,
                  opacity = rimmed and 0.22 or 0.6 } }
end

-- The filled part of a bar.
function art.bar(finish, height)
  local spec = art.pill(height, { fill = palette.gradient(finish) })
  local width = spec.size[1]
  spec[#spec + 1] = svg.rect { size = { width - height * 0.5, height * 0.3 }, at = { width / 2, height * 0.27 },
                               radius = height * 0.15, fill = "#ffffff4d" }
  return spec
end

-- A circular band, gold unless another finish is given.
function art.ring(size, thickness, finish)
  return { size = { size, size },
    svg.circle { radius = (size - thickness) / 2 - 0.5, fill = "none", stroke = palette.gradient(finish),
                 strokeWidth = thickness } }
end

-- The body of a dialog.
function art.frame(theme)
  theme = palette.theme(theme)
  return { size = { 160, 320 }, slice = 44,
    svg.rect { radius = 30, fill = gold },
    svg.rect { inset = 4, radius = 26, stroke = svg.darken(theme.deep, 0.3), strokeWidth = 1,
               fill = svg.linear { svg.mix(theme.base, theme.dark, 0.15), theme.dark,
                                   svg.mix(theme.dark, theme.deep, 0.6) } },
    svg.rect { inset = 10, radius = 21, fill = "none", strokeWidth = 1.5,
               stroke = svg.linear { svg.alpha(theme.light, 0.7), svg.alpha(theme.light, 0.2) } } }
end

-- The plate that carries a title, with a jewel at each end; it stretches sideways.
function art.plate(theme)
  theme = palette.theme(theme)
  local outline = "M46 4H174Q184 4 190 12L206 32Q209 36 206 40L190 60Q184 68 174 68H46Q36 68 30 60L14 40"
      .. "Q11 36 14 32L30 12Q36 4 46 4Z"
  local function jewel(x)
    return svg.polygon { { x, 24 }, { x + 10, 36 }, { x, 48 }, { x - 10, 36 }, fill = palette.gradient "red",
                         stroke = gold, strokeWidth = 2.5 }
  end
  return { size = { 220, 78 }, slice = { 60, 0, 60, 0 },
    svg.path { outline, fill = "#00000080", move = { 0, 4 }, blur = 2 },
    svg.path { outline, fill = svg.linear { theme.light, theme.base, theme.dark }, stroke = gold, strokeWidth = 4 },
    svg.path { "M47 10H173Q181 10 185 16L197 32H23L35 16Q39 10 47 10Z", fill = gloss, opacity = 0.35 },
    jewel(13), jewel(207) }
end

-- A gold-edged card with rays, for a game, a room or an offer.
function art.tile(theme, size)
  theme, size = palette.theme(theme), size or { 240, 236 }
  local radius = math.min(24, size[1] / 6, size[2] / 6)
  local face = svg.rect { inset = 4, radius = radius - 4, fill = "#fff" }
  return { size = size,
    svg.rect { radius = radius, fill = gold },
    svg.rect { inset = 4, radius = radius - 4,
               fill = svg.radial { theme.light, { 0.6, theme.base }, theme.dark, at = { 0.5, 0.42 }, radius = 0.78 } },
    svg.group { clip = face,
      svg.rays { at = { size[1] / 2, size[2] * 0.42 }, radius = math.max(size[1], size[2]) * 0.62, count = 14,
                 fill = svg.radial { "#ffffff47", "#ffffff00" } },
      svg.rect { size = { size[1], size[2] * 0.34 }, at = { size[1] / 2, size[2] * 0.83 },
                 fill = svg.linear { svg.alpha(theme.deep, 0), svg.alpha(theme.deep, 0.5) } } },
    svg.rect { inset = 5, radius = radius - 5, fill = "none", strokeWidth = 1.5,
               stroke = svg.linear { "#ffffff73", "#ffffff00" } } }
end

-- A bar along the screen's "top" or "bottom", with a gold line and a shadow on its inner side.
function art.edge(theme, side)
  theme = palette.theme(theme)
  local bar = svg.group { rotate = side == "bottom" and 180 or 0,
    svg.rect { size = { 32, 10 }, at = { 16, 95 }, fill = svg.linear { "#00000066", "#00000000" } },
    svg.rect { size = { 32, 90 }, at = { 16, 45 },
               fill = svg.linear { theme.dark, theme.deep, angle = side == "bottom" and 180 or 0 } },
    svg.rect { size = { 32, 2 }, at = { 16, 89 }, fill = palette.colors.trim } }
  return { size = { 32, 100 }, slice = side == "bottom" and { 4, 14, 4, 2 } or { 4, 2, 4, 14 }, bar }
end

-- A speech bubble whose tail points down, near its left end.
function art.bubble()
  return { size = { 88, 68 }, slice = { 50, 20, 20, 32 },
    svg.path { "M18 2H70A16 16 0 0 1 86 18V38A16 16 0 0 1 70 54H46L30 66L30 54H18A16 16 0 0 1 2 38V18"
                   .. "A16 16 0 0 1 18 2Z",
               fill = svg.linear { "#ffffff", "#f1eaff" }, stroke = palette.colors.trim, strokeWidth = 2 } }
end

return art
