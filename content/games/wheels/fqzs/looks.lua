-- What Fqzs's results look like: each id's figure and colours, as a round badge for the table, the strip and
-- the result panel, and as a standing picture for the ring's models.
local looks = {}

local gold = kit.gradient "gold"

-- The result ids: the eight animals, the two kinds, the silver and gold sharks and the house's two results.
looks.ids = { 0, 1, 4, 5, 6, 7, 9, 10, 2, 3, 8, 88, 100, -100 }
looks.birds = { 0, 1, 4, 5 }
looks.beasts = { 6, 7, 9, 10 }

local FIGURES = {
  [0] = "bird", [1] = "dove", [4] = "peacock", [5] = "eagle",
  [6] = "lion", [7] = "panda", [9] = "monkey", [10] = "rabbit",
  [2] = "feather", [3] = "paw-prints", [8] = "shark", [88] = "shark", [-100] = "money-bag",
}
looks.names = {
  [0] = text("Swallow", "燕子"), [1] = text("Dove", "鸽子"), [4] = text("Peacock", "孔雀"), [5] = text("Eagle", "老鹰"),
  [6] = text("Lion", "狮子"), [7] = text("Panda", "熊猫"), [9] = text("Monkey", "猴子"), [10] = text("Rabbit", "兔子"),
  [2] = text("Birds", "飞禽"), [3] = text("Beasts", "走兽"), [8] = text("Shark", "鲨鱼"),
}

local BIRD, BEAST = { "#8fd8ff", "#1f6fb8" }, { "#ffc46b", "#b85a12" }
local function colours(id)
  if id == 2 or (id >= 0 and id <= 5 and id ~= 3) then return BIRD end
  if id == 3 or (id >= 6 and id <= 10 and id ~= 8) then return BEAST end
  if id == 8 then return { "#d6e2f2", "#4a5a78" } end
  if id == 88 then return { "#ffe680", "#c07a00" } end
  if id == 100 then return { "#ff7a7a", "#8a0a1a" } end
  return { "#ffe680", "#2f8a3a" }
end
looks.colours = colours

-- The mark of an id without a figure of its own.
local function mark(id, size, at)
  if id == 100 then
    return svg.text { "✕", at = { at[1], at[2] + size * 0.06 }, size = size * 0.56, fill = gold, outline = "#3a0008",
                      outlineWidth = size / 30 }
  end
  return svg.figure { FIGURES[id], at = at, size = size * 0.64 }
end

-- A round badge in the id's colours with its figure; the gold shark wears a crown.
function looks.badge(id, size)
  local c = colours(id)
  local at = { size / 2, size / 2 }
  local line = math.max(1.5, size / 28)
  local shapes = {
    svg.circle { at = at, radius = size / 2 - 2, fill = svg.radial { c[1], c[2] }, stroke = gold, strokeWidth = line,
                 shadow = { color = "#00000066", blur = size / 30, y = size / 40 } },
    svg.circle { at = at, radius = size / 2 - size / 9, fill = "none", stroke = "#ffffff66", strokeWidth = line / 2 },
    mark(id, size, at) }
  if id == 88 then
    table.insert(shapes, svg.figure { "crown", at = { size * 0.5, size * 0.17 }, size = size * 0.3 })
  end
  return { size = { size, size }, table.unpack(shapes) }
end

-- A model's standing picture: the figure over a soft shadow, with a glow in the id's colours behind the
-- sharks and the house's results.
function looks.standee(id, size)
  local c = colours(id)
  local shapes = {
    svg.ellipse { at = { size / 2, size * 0.9 }, size = { size * 0.7, size * 0.14 }, fill = "#00000040", blur = size / 40 } }
  if id == 8 or id == 88 or id == 100 or id == -100 then
    table.insert(shapes, svg.circle { at = { size / 2, size * 0.48 }, radius = size * 0.46,
                                      fill = svg.radial { c[1] .. "cc", c[1] .. "00" } })
  end
  if id == 100 then
    table.insert(shapes, svg.circle { at = { size / 2, size * 0.48 }, radius = size * 0.32, fill = svg.radial { c[1], c[2] },
                                      stroke = gold, strokeWidth = size / 30 })
    table.insert(shapes, mark(100, size * 0.62, { size / 2, size * 0.48 }))
  else
    table.insert(shapes, svg.figure { FIGURES[id], at = { size / 2, size * 0.5 }, size = size * 0.82, shadow = true })
  end
  if id == 88 then table.insert(shapes, svg.figure { "crown", at = { size * 0.5, size * 0.12 }, size = size * 0.3 }) end
  return { size = { size, size }, table.unpack(shapes) }
end

-- A round plinth seen from a little above, 120 by 56: the side below, the top in the id's colours.
function looks.plinth(id)
  local c = colours(id)
  return { size = { 120, 56 },
    svg.rect { at = { 60, 34 }, size = { 112, 22 }, fill = svg.linear { svg.darken(c[2], 0.1), svg.darken(c[2], 0.45) } },
    svg.ellipse { at = { 60, 45 }, size = { 112, 20 }, fill = svg.darken(c[2], 0.45) },
    svg.ellipse { at = { 60, 22 }, size = { 112, 36 }, fill = svg.radial { c[1], c[2] }, stroke = kit.gradient "gold",
                  strokeWidth = 2.5 } }
end

return looks
