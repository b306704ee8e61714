-- Drawings of birds seen from above, flying to the right with their wings spread up and down the picture, so
-- that a figure that beats its breadth beats their wings. Each takes its look and gives { size = …, shapes… }.
local birds = {}

local creatures = require "games.fishing.common.creatures"
local pen, both_sides, eye = creatures.pen, creatures.both_sides, creatures.eye

-- One wing, the upper: its leading edge sweeps from the shoulder to the tip, and its trailing edge comes back
-- in scallops, a primary feather each.
local function wing(look, path)
  local sweep, reach = look.sweep or 0.12, look.reach or 0.02
  local tip = { 0.5 - sweep, reach }
  local root_back = { 0.36, 0.45 }
  local feathers = look.feathers or 5
  local steps = { "M", 0.6, 0.45, "C", 0.66, 0.3, 0.62, 0.12, tip[1], tip[2] }
  for n = 1, feathers do
    local from = n - 1
    local function along(share) return { tip[1] + (root_back[1] - tip[1]) * share, tip[2] + (root_back[2] - tip[2]) * share } end
    local a, b = along(from / feathers), along(n / feathers)
    local bulge = 0.07 * (1 - 0.5 * n / feathers)
    table.insert(steps, "Q")
    table.insert(steps, (a[1] + b[1]) / 2 - bulge)
    table.insert(steps, (a[2] + b[2]) / 2 - bulge * 0.2)
    table.insert(steps, b[1])
    table.insert(steps, b[2])
  end
  table.insert(steps, "Z")
  local shape = path(steps)
  local light, dark = svg.lighten(look.wing, 0.35), look.tips or svg.darken(look.wing, 0.45)
  return svg.group {
    svg.path { shape, fill = svg.linear { dark, look.wing, light, angle = 90 }, stroke = svg.darken(look.wing, 0.6),
               strokeWidth = look.line, attrs = { ["stroke-linejoin"] = "round" } },
    svg.group { clip = svg.path { shape },
      each(feathers + 2, function(n)
        local x = tip[1] + (root_back[1] - tip[1]) * (n / (feathers + 2))
        return svg.path { path { "M", 0.56 - n * 0.012, 0.42, "L", x - 0.04, tip[2] + (root_back[2] - tip[2]) * (n / (feathers + 2)) },
                          stroke = svg.darken(look.wing, 0.55), strokeWidth = look.line * 0.8, opacity = 0.45 }
      end),
      look.bars and each(look.bars, function(n)
        local y = 0.42 - n * 0.11
        return svg.path { path { "M", 0.62, y, "Q", 0.5, y - 0.02, 0.36, y + 0.04 }, stroke = look.bar_color or "#ffffff",
                          strokeWidth = look.size[2] * 0.025, opacity = 0.75 }
      end),
      svg.ellipse { at = { 0.55 * look.size[1], 0.3 * look.size[2] }, size = { 0.14 * look.size[1], 0.2 * look.size[2] },
                    fill = "#ffffff", opacity = 0.25, blur = 4 } } }
end

local function tail(look, path)
  local kind, color = look.tail or "fan", look.tail_color or look.wing
  local fill = svg.linear { svg.darken(color, 0.35), color, svg.lighten(color, 0.2), angle = 0 }
  local stroke = svg.darken(color, 0.6)
  local function part(steps) return svg.path { path(steps), fill = fill, stroke = stroke, strokeWidth = look.line } end
  if kind == "fork" then
    return part { "M", 0.34, 0.46, "L", 0.02, 0.4, "L", 0.16, 0.5, "L", 0.02, 0.6, "L", 0.34, 0.54, "Z" }
  elseif kind == "streamers" then
    return { each({ -1, 0, 1 }, function(side)
        local y = 0.5 + side * 0.1
        return { svg.path { path { "M", 0.34, 0.5, "C", 0.22, 0.5 + side * 0.04, 0.14, y + side * 0.12, 0.0, y },
                            stroke = color, strokeWidth = look.size[2] * 0.035, attrs = { ["stroke-linecap"] = "round" } },
                 svg.circle { at = { 0.03 * look.size[1], y * look.size[2] }, radius = look.size[2] * 0.03,
                              fill = look.tips or "#ffffff", stroke = stroke, strokeWidth = 1 } }
      end),
      part { "M", 0.34, 0.47, "Q", 0.2, 0.4, 0.12, 0.44, "Q", 0.2, 0.5, 0.12, 0.56, "Q", 0.2, 0.6, 0.34, 0.53, "Z" } }
  elseif kind == "long" then
    return part { "M", 0.34, 0.47, "C", 0.2, 0.46, 0.1, 0.44, 0.0, 0.47, "L", 0.0, 0.53, "C", 0.1, 0.56, 0.2, 0.54, 0.34, 0.53, "Z" }
  end
  return part { "M", 0.34, 0.47, "C", 0.24, 0.44, 0.12, 0.38, 0.05, 0.39, "Q", 0.02, 0.5, 0.05, 0.61,
                "C", 0.12, 0.62, 0.24, 0.56, 0.34, 0.53, "Z" }
end

-- `body`, `wing`, `tips` and `head` are colours; `beak`, `tail` ("fan", "fork", "long" or "streamers"),
-- `crest`, `bars`, `sweep` and `reach` what makes it its kind.
function birds.bird(look)
  local size = look.size
  local path = pen(size)
  local w, h = size[1], size[2]
  look.line = look.line or math.max(1.2, w * 0.01)
  look.wing = look.wing or look.body
  local head = look.head or look.body
  local ink = svg.darken(look.body, 0.6)
  local breadth = look.breadth or 0.15
  return { size = size,
    svg.ellipse { at = { 0.5 * w, 0.5 * h }, size = { 0.5 * w, 0.6 * h }, fill = "#00000000" },
    tail(look, path),
    both_sides(size, wing(look, path)),
    svg.ellipse { at = { 0.53 * w, 0.5 * h }, size = { 0.5 * w, breadth * w }, stroke = ink, strokeWidth = look.line,
                  fill = svg.linear { svg.darken(look.body, 0.25), look.body, svg.lighten(look.body, 0.4), look.body,
                                      svg.darken(look.body, 0.25) } },
    look.belly and svg.ellipse { at = { 0.56 * w, 0.5 * h }, size = { 0.3 * w, breadth * w * 0.45 }, fill = look.belly,
                                 opacity = 0.8 },
    look.crest and svg.path { path { "M", 0.78, 0.5, "L", 0.6, 0.5 - look.crest, "L", 0.7, 0.5, "L", 0.6, 0.5 + look.crest, "Z" },
                              fill = look.crest_color or head, stroke = ink, strokeWidth = look.line },
    svg.circle { at = { 0.8 * w, 0.5 * h }, radius = (look.head_size or 0.085) * w, stroke = ink, strokeWidth = look.line,
                 fill = svg.radial { svg.lighten(head, 0.45), head, svg.darken(head, 0.3), at = { 0.6, 0.4 } } },
    svg.path { path { "M", 0.86, 0.5 - 0.035 * w / h, "L", 0.86 + (look.beak_length or 0.1), 0.5, "L", 0.86, 0.5 + 0.035 * w / h, "Z" },
               fill = look.beak or "#ffb020", stroke = svg.darken(look.beak or "#ffb020", 0.5), strokeWidth = look.line * 0.8 },
    both_sides(size, eye({ 0.83 * w, 0.5 * h - 0.05 * w }, 0.025 * w, look.iris)),
    look.over and look.over(size) or {} }
end

-- A row of a game's species: a bird of that look, whose hit circles, wingbeat and fall follow from its size;
-- `more` sets any other field of the row.
function birds.species(name, kind, pays, weight, school, speed, look, more)
  local size = look.size
  local entry = { name = name, kind = kind, pays = pays, weight = weight, school = school, speed = speed,
                  circles = { size[1] > 150 and 2 or 1, math.floor(math.min(size[1], size[2]) * 0.36) },
                  swim = { beat = 0.28 + size[2] / 500, sway = 2, flap = 0.36, waves = 0.05 },
                  drawing = birds.bird(look), death = birds.fall }
  for key, value in pairs(more or {}) do entry[key] = value end
  return entry
end

-- Shot down: it beats wildly, spins and falls away from the eye, and is gone.
function birds.fall(seconds)
  local function at(...) return each({ ... }, function(share) return share * seconds end) end
  return clip { length = seconds, tracks = {
    { path = "Body", field = "phase", values = { 0, 7 } },
    { path = "Body", field = "rotation.z", values = { 0, 40, 330 }, eases = { "OutQuad", "InQuad" } },
    { path = "Body", field = "scale", times = at(0, 0.15, 1), values = { 1, 1.2, 0.3 } },
    { path = "Body", field = "alpha", times = at(0, 0.6, 1), values = { 1, 1, 0 } } } }
end

return birds
