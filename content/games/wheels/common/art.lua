-- The look that the wheel games share: the areas' icons in their row colours, and the marks of the specials.
local art = {}

art.rows = { { "#ff6b6b", "#b3163a" }, { "#7dea6f", "#17893a" }, { "#ffe066", "#d08a0c" } }
art.row_names = { "red", "green", "yellow" }
art.special_letters = { [4] = "J", [9] = "S", [14] = "K" }

function art.row_of(area) return area // 5 + 1 end

-- A ground's figures along its two sides, in pictures of their own ("<name>_left" and "<name>_right", as tall as the
-- ground) that the scene holds to the screen's edges: the ground covers every screen and so loses its sides on a
-- squarer one, where these keep beside the table. Each list is drawn where the ground would draw it.
local GROUND = { 1334, 750 }
art.SIDE_WIDTH = 220

function art.side_pictures(name, left, right)
  local size = { art.SIDE_WIDTH, GROUND[2] }
  picture(name .. "_left", { size = size, svg.group { table.unpack(left) } })
  picture(name .. "_right", { size = size, svg.group { move = { art.SIDE_WIDTH - GROUND[1], 0 }, table.unpack(right) } })
end

-- The scene's side of them, held to the middle of either edge, or to the bottom corners when `low`.
function art.sides(bundle, name, low)
  local size = { art.SIDE_WIDTH, GROUND[2] }
  return node { name = "Sides",
    kit.Image { bundle .. ":" .. name .. "_left", name = "Left", size = size, anchor = low and "bottom-left" or "left" },
    kit.Image { bundle .. ":" .. name .. "_right", name = "Right", size = size, anchor = low and "bottom-right" or "right" } }
end

-- Where slot k of a lamp ring stands on a frame `columns` slots wide and `rows` high, clockwise from the top
-- left corner: the top row, down the right, back along the bottom and up the left.
function art.frame_slot(k, columns, rows, pitch)
  local x, y
  if k < columns then
    x, y = k, 0
  elseif k < columns + rows - 2 then
    x, y = columns - 1, k - columns + 1
  elseif k < 2 * columns + rows - 2 then
    x, y = columns - 1 - (k - columns - rows + 2), rows - 1
  else
    x, y = 0, rows - 1 - (k - 2 * columns - rows + 3)
  end
  return { (x - (columns - 1) / 2) * pitch, ((rows - 1) / 2 - y) * pitch }
end

-- The shapes of a round badge in the area's row colour, with its figure or letter, about `at`.
function art.badge_shapes(area, figures, size, specials, at)
  local colours = art.rows[art.row_of(area)]
  local letter = not specials and art.special_letters[area]
  local line = math.min(1, size / 64)
  local shapes = {
    svg.circle { at = at, radius = size / 2 - 3, fill = svg.radial { colours[1], colours[2] }, stroke = kit.gradient "gold",
                 strokeWidth = math.max(1.5, 4 * line), shadow = { color = "#00000080", blur = 3 * line, y = 2 * line } },
    svg.circle { at = at, radius = size / 2 - 12 * line, fill = "none", stroke = "#ffffff55", strokeWidth = 2 * line } }
  if letter then
    table.insert(shapes, svg.text { letter, at = { at[1], at[2] + size * 0.06 }, size = size * 0.56, fill = kit.gradient "gold",
                                    outline = "#3a1a00", outlineWidth = 3 * line })
  else
    local figure = specials and specials[area] or figures[area % 5 + 1]
    table.insert(shapes, svg.figure { figure, at = at, size = size * 0.62 })
  end
  return shapes
end

-- A round badge in the area's row colour, with its figure or letter.
function art.area_badge(area, figures, size, specials)
  size = size or 96
  return { size = { size, size }, table.unpack(art.badge_shapes(area, figures, size, specials, { size / 2, size / 2 })) }
end

-- The mark of a sum of specials: J, S, K for 4, 9, 14, a cross for the house taking all, a star for it paying.
local SPECIALS = { { 4, "J" }, { 9, "S" }, { 14, "K" }, { 100, "✕" }, { -100, "★" } }
function art.special_mark(sum)
  for mask = 0, 31 do
    local total, letters = 0, {}
    for bit = 0, 4 do
      if mask & (1 << bit) ~= 0 then
        total = total + SPECIALS[bit + 1][1]
        table.insert(letters, SPECIALS[bit + 1][2])
      end
    end
    if total == sum then return #letters == 0 and "·" or table.concat(letters) end
  end
  return tostring(sum)
end

-- The parts of a sum of specials, as the values 4, 9, 14, 100 and -100 that make it up; nil for none.
function art.special_parts(sum)
  for mask = 0, 31 do
    local total, parts = 0, {}
    for bit = 0, 4 do
      if mask & (1 << bit) ~= 0 then
        total = total + SPECIALS[bit + 1][1]
        table.insert(parts, SPECIALS[bit + 1][1])
      end
    end
    if total == sum then return parts end
  end
end

-- Every sum of a set of the specials 4, 9, 14, 100 and -100.
function art.special_sums()
  local sums, seen = {}, {}
  local values = { 4, 9, 14, 100, -100 }
  for mask = 0, 31 do
    local sum = 0
    for bit = 0, 4 do if mask & (1 << bit) ~= 0 then sum = sum + values[bit + 1] end end
    if not seen[sum] then seen[sum] = true; table.insert(sums, sum) end
  end
  table.sort(sums)
  return sums
end

return art
