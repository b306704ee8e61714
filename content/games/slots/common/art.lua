-- Drawings that the slot machines share: glossy symbol tiles, plates, buttons and lettering in gold.
local art = {}
art.gold = kit.gradient "gold"
art.ink = "#2a0a06"
-- The words that symbols of every machine carry.
art.WILD, art.FREE = text("WILD", "百搭"), text("FREE", "免费")
art.BONUS, art.JACKPOT = text("BONUS", "奖励"), text("JACKPOT", "彩金")

-- A Noto figure, centred at `at`; the red envelope's seal is the kit's, in the player's language.
local function figure_at(name, at, size, shadow)
  return kit.art.noto { name, at = at, size = size, shadow = shadow }
end

-- A symbol of a Noto figure on a glossy tile of the colour given; `word` letters it across the foot.
function art.symbol(figure, colour, word)
  local S = 170
  local shapes = { size = { S, S },
    svg.rect { inset = 6, radius = 30, fill = svg.radial { svg.lighten(colour, 0.45), { 0.6, colour }, svg.darken(colour, 0.45),
                                                          at = { 0.5, 0.35 }, radius = 0.85 },
               stroke = art.gold, strokeWidth = 5, shadow = { color = "#00000088", blur = 4, y = 4 } },
    svg.rect { at = { S / 2, 44 }, size = { 128, 46 }, radius = 23, fill = svg.linear { "#ffffff70", "#ffffff00" } },
    figure_at(figure, { S / 2, word and 76 or 88 }, word and 104 or 124, { color = "#00000070", blur = 3, y = 4 }) }
  if word then
    table.insert(shapes, svg.text { word, at = { S / 2, 146 }, size = 30, fill = art.gold, outline = art.ink, outlineWidth = 3,
                                    fit = 148 })
  end
  return shapes
end

-- A lettered symbol (the wild) on a plate.
function art.lettered(word, colour, figure)
  local S = 170
  local shapes = { size = { S, S },
    svg.rect { inset = 6, radius = 30, fill = svg.radial { svg.lighten(colour, 0.4), { 0.65, colour }, svg.darken(colour, 0.5),
                                                          at = { 0.5, 0.4 }, radius = 0.9 },
               stroke = art.gold, strokeWidth = 5, shadow = { color = "#00000088", blur = 4, y = 4 } },
    svg.rays { at = { S / 2, S / 2 }, radius = 90, count = 16, fill = svg.radial { "#ffffff55", "#ffffff00" } } }
  if figure then table.insert(shapes, figure_at(figure, { S / 2, 62 }, 80)) end
  table.insert(shapes, svg.text { word, at = { S / 2, figure and 136 or 100 }, size = figure and 40 or 52, fill = art.gold,
                                  outline = art.ink, outlineWidth = 4, fit = 150, shadow = { color = "#000000a0", blur = 2, y = 3 } })
  return shapes
end

-- A glossy plate for a control.
function art.plate(width, height, finish, radius)
  return { size = { width, height }, slice = math.min(radius or height / 2, width / 2 - 1),
    svg.rect { inset = 3, radius = radius or height / 2 - 3, fill = kit.gradient(finish), stroke = "#fff3c8", strokeWidth = 2,
               shadow = true },
    svg.rect { at = { width / 2, height * 0.3 }, size = { width - 24, height * 0.3 }, radius = height * 0.15,
               fill = "#ffffff40" } }
end

-- Words in gold on a ribbon.
function art.ribbon(width, height, colour)
  return { size = { width, height },
    svg.polygon { 0, height * 0.2, width * 0.1, height * 0.5, 0, height * 0.8, width * 0.16, height * 0.8,
                  width * 0.16, height * 0.2, fill = svg.darken(colour, 0.35) },
    svg.polygon { width, height * 0.2, width * 0.9, height * 0.5, width, height * 0.8, width * 0.84, height * 0.8,
                  width * 0.84, height * 0.2, fill = svg.darken(colour, 0.35) },
    svg.rect { at = { width / 2, height / 2 }, size = { width * 0.72, height * 0.62 }, radius = 10,
               fill = svg.linear { svg.lighten(colour, 0.3), colour, svg.darken(colour, 0.3) }, stroke = art.gold, strokeWidth = 4,
               shadow = true } }
end

function art.title(words, colour, width, height)
  return { size = { width, height },
    svg.text { words, at = { width / 2, height * 0.62 }, size = height * 0.55, fill = art.gold, outline = colour or art.ink,
               outlineWidth = height * 0.05, fit = width - 20, glow = "#ffcf40", shadow = { color = "#000000aa", blur = 3, y = 5 } } }
end

-- A cabinet of `width` by `height` under lights: gold bevels, a panel of `colour` and a row of bulbs above
-- and below the dark window of the reels.
function art.cabinet(width, height, colour, inner)
  local W, H = width, height
  local shapes = { size = { W, H },
    svg.rect { inset = 4, radius = 44, fill = kit.gradient "gold", shadow = { color = "#000000aa", blur = 10, y = 8 } },
    svg.rect { inset = 16, radius = 36, fill = svg.linear { svg.lighten(colour, 0.2), svg.darken(colour, 0.5) } },
    svg.rect { inset = 30, radius = 24, fill = kit.gradient "gold" },
    svg.rect { at = { W / 2, H / 2 }, size = inner or { W - 68, H - 68 }, radius = 14, fill = "#1a0806" } }
  local bulbs = math.floor((W - 80) / 49)
  for k = 0, bulbs do
    local x = 40 + k * (W - 80) / bulbs
    table.insert(shapes, svg.circle { at = { x, 22 }, radius = 7, fill = svg.radial { "#ffffff", "#ffd24a" }, glow = "#ffe27a" })
    table.insert(shapes, svg.circle { at = { x, H - 22 }, radius = 7, fill = svg.radial { "#ffffff", "#ffd24a" }, glow = "#ffe27a" })
  end
  return shapes
end

-- The three jackpot counters' frames of a machine: `prefix` followed by "mini", "mega" and "monster", in
-- the three colours given, `width` wide.
function art.counters(prefix, colours, width)
  local W = width or 200
  for k, kind in ipairs { "mini", "mega", "monster" } do
    local colour = colours[k]
    picture(prefix .. kind, { size = { W, 120 },
      svg.rect { at = { W / 2, 62 }, size = { W - 8, 104 }, radius = 20, fill = svg.linear { svg.lighten(colour, 0.2), svg.darken(colour, 0.5) },
                 stroke = art.gold, strokeWidth = 4, shadow = { color = "#000000aa", blur = 4, y = 4 } },
      svg.rect { at = { W / 2, 95 }, size = { W - 28, 32 }, radius = 10, fill = "#000000a0" },
      svg.star { at = { 14, 14 }, radius = 12, fill = art.gold }, svg.star { at = { W - 14, 14 }, radius = 12, fill = art.gold } })
  end
end

-- A payline's picture: a glowing polyline from its left end through the middle of each of five columns
-- `cell` apart to its right end. `line` gives each column's row (from 0) and `rows` the y of each row; the
-- ends stand `inset` inside x = -`x` and `x`, at the height `y`. The picture is `x` * 2 wide and `height`
-- tall around y 0, or, without a height, just as tall as the line, its top at the line's highest point.
function art.payline(name, spec)
  local T = 10
  local ys = { spec.y }
  for c = 1, 5 do table.insert(ys, spec.rows[spec.line[c] + 1]) end
  table.insert(ys, spec.y)
  local xs = { -spec.x + spec.inset }
  for c = 1, 5 do table.insert(xs, (c - 3) * spec.cell) end
  table.insert(xs, spec.x - spec.inset)
  local top = math.max(table.unpack(ys))
  local width, height, origin = 2 * spec.x, top - math.min(table.unpack(ys)) + T, top + T / 2
  if spec.height then height, origin = spec.height + T, (spec.height + T) / 2 end
  local points = {}
  for k = 1, #xs do
    table.insert(points, xs[k] + width / 2)
    table.insert(points, origin - ys[k])
  end
  picture(name, { size = { width, height },
    svg.line { points, stroke = spec.ink, strokeWidth = T },
    svg.line { points, stroke = spec.colour, strokeWidth = T - 4, glow = spec.colour } })
end

-- A hall's backdrop: a radial of `colour` with rays of light behind the machine.
function art.hall(colour, light)
  return { size = { 1334, 750 },
    svg.rect { fill = svg.radial { svg.lighten(colour, 0.25), { 0.5, colour }, svg.darken(colour, 0.8), at = { 0.5, 0.45 }, radius = 0.85 } },
    svg.rays { at = { 667, 330 }, radius = 1000, count = 24, fill = svg.radial { (light or "#ffd27a") .. "2a", (light or "#ffd27a") .. "00" } } }
end

return art
