-- Places children when the content is packed; nothing of it runs in the client. A child's `at` moves it from
-- the place that it is given.
local core = require "kit.core"

local kit = {}
local GAP = 16

local function nodes_of(spec)
  local nodes = {}
  for _, item in ipairs(core.items(spec)) do
    if kind_of(item) == "node" then nodes[#nodes + 1] = item end
  end
  return nodes
end

local function frame(width, height, pivot)
  return node { Widget { size = { width, height }, pivot = pivot and (core.side(pivot)) } }
end

-- Holds things together; with a size, its children can be anchored to its edges.
kit.Group = core.entry("Group", "size width height pivot", function(spec)
  local width, height = core.size(spec)
  return width and frame(width, height or width, spec.pivot) or node {}
end)

-- Empty room in a row or a column.
function kit.Space(length) return node { name = "Space", Widget { size = { length, length } } } end

-- `axis` is 1 for a row and 2 for a column. With a length of its own, a line spreads its children over it.
local function line(spec, axis)
  local children, across = nodes_of(spec), 3 - axis
  local sizes = each(children, function(child) return { core.bounds(child) } end)
  local length, breadth = 0, 0
  for index, size in ipairs(sizes) do
    length = length + size[axis]
    if children[index].name ~= "Space" then breadth = math.max(breadth, size[across]) end
  end
  local gaps, size = math.max(1, #children - 1), { core.size(spec) }
  local gap = spec.gap or size[axis] and #children > 1 and (size[axis] - length) / gaps or GAP
  length = length + gap * (#children - 1)
  size[axis], size[across] = size[axis] or length, size[across] or breadth

  local made = frame(size[1], size[2], spec.pivot)
  local middle = { select(3, core.bounds(made)) }
  local side = { select(2, core.side(spec.align or "center")) }
  local forward = axis == 1 and 1 or -1
  local cursor = (side[axis] * (size[axis] - length) - forward * length) / 2
  for index, child in ipairs(children) do
    local at = {}
    at[axis] = cursor + forward * sizes[index][axis] / 2
    at[across] = side[across] * (size[across] - sizes[index][across]) / 2
    core.place(child, middle[1] + at[1], middle[2] + at[2])
    cursor = cursor + forward * (sizes[index][axis] + gap)
  end
  return made
end

local LINE_OPTIONS = "gap align pivot size width height"
kit.Row = core.entry("Row", LINE_OPTIONS, function(spec) return line(spec, 1) end)
kit.Column = core.entry("Column", LINE_OPTIONS, function(spec) return line(spec, 2) end)

-- Equal cells, filled row by row; they are as large as the largest child unless `cell` is given.
kit.Grid = core.entry("Grid", "columns gap cell pivot", function(spec)
  local children, cell_width, cell_height = nodes_of(spec), 0, 0
  for _, child in ipairs(children) do
    local width, height = core.bounds(child)
    cell_width, cell_height = math.max(cell_width, width), math.max(cell_height, height)
  end
  if spec.cell then cell_width, cell_height = core.pair(spec.cell) end
  local columns, gap_x, gap_y = spec.columns or math.ceil(math.sqrt(#children)), core.pair(spec.gap or GAP)
  local rows, step_x, step_y = math.ceil(#children / columns), cell_width + gap_x, cell_height + gap_y

  local made = frame(columns * step_x - gap_x, rows * step_y - gap_y, spec.pivot)
  local _, _, middle_x, middle_y = core.bounds(made)
  for index, child in ipairs(children) do
    local column, row = (index - 1) % columns, (index - 1) // columns
    core.place(child, middle_x + (column - (columns - 1) / 2) * step_x, middle_y + ((rows - 1) / 2 - row) * step_y)
  end
  return made
end)

-- Children on a circle or an ellipse, clockwise from `from` degrees past the top; `turn` points them outwards.
kit.Circle = core.entry("Circle", "radius from turn", function(spec)
  local children, radius_x, radius_y = nodes_of(spec), core.pair(spec.radius or 200)
  for index, child in ipairs(children) do
    local degrees = (spec.from or 0) + 360 * (index - 1) / #children
    core.place(child, radius_x * math.sin(math.rad(degrees)), radius_y * math.cos(math.rad(degrees)))
    if spec.turn then child:set { rotation = -degrees } end
  end
  return frame(2 * radius_x, 2 * radius_y)
end)

-- The children of a layout without the layout's own node, for where code expects them directly under a parent.
function kit.Spread(layout)
  if layout:get "Anchor" then error("an anchored layout cannot be spread", 0) end
  local x, y = core.pair(layout.at or 0)
  return each(layout.children, function(child)
    return child:set { at = { child.at[1] + x, child.at[2] + y, child.at[3] } }
  end)
end

return kit
