-- What all entries of the kit have in common: their options, their size, anchoring and the naming of their parts.
local core = {}

local function set_of(words)
  local set = {}
  for word in words:gmatch("%S+") do set[word] = true end
  return set
end

local NODE_OPTIONS = set_of "name at rotation scale active tag layer script fields bind tap"
local KIT_OPTIONS = set_of "anchor margin parts with"
local WIDGETS = set_of "Sprite Label Widget ArtNumText"

-- Each side's pivot, and its direction from the centre.
local SIDES = {
  ["top-left"] = { "TopLeft", -1, 1 }, top = { "Top", 0, 1 }, ["top-right"] = { "TopRight", 1, 1 },
  left = { "Left", -1, 0 }, center = { "Center", 0, 0 }, right = { "Right", 1, 0 },
  ["bottom-left"] = { "BottomLeft", -1, -1 }, bottom = { "Bottom", 0, -1 }, ["bottom-right"] = { "BottomRight", 1, -1 },
}

function core.choose(choices, name, what)
  if choices[name] then return choices[name] end
  local names = {}
  for key in pairs(choices) do names[#names + 1] = key end
  error(("there is no %s %q; there are: %s"):format(what, name, table.concat(names, ", ")), 0)
end

-- The pivot's name and the direction's x and y.
function core.side(name) return table.unpack(core.choose(SIDES, name, "side")) end

-- Later tables win.
function core.merge(...)
  local merged = {}
  for index = 1, select("#", ...) do
    for key, value in pairs(select(index, ...) or {}) do merged[key] = value end
  end
  return merged
end

-- One number stands for both.
function core.pair(value)
  if type(value) == "number" then return value, value end
  return value[1], value[2]
end

-- The size that `size`, `width` and `height` ask for.
function core.size(spec, width, height)
  if spec.size then width, height = core.pair(spec.size) end
  return spec.width or width, spec.height or height
end

-- The side of something square.
function core.square(spec, side) return (core.pair(spec.size or side)) end

-- The list part of a table, with lists inside it spread out and without false and nil.
function core.items(spec, into)
  into = into or {}
  for key, item in pairs(spec) do
    if type(key) == "number" and kind_of(item) == "table" then
      core.items(item, into)
    elseif type(key) == "number" and item then
      into[#into + 1] = item
    end
  end
  return into
end

function core.widget(target)
  for _, component in ipairs(target.components) do
    if WIDGETS[component.type] then return component.fields end
  end
end

-- A node's width and height, and the offset from its origin to its middle.
function core.bounds(target)
  local widget = core.widget(target) or {}
  local width, height = core.pair(widget.size or 0)
  local scale_x, scale_y = core.pair(target.scale or 1)
  width, height = width * math.abs(scale_x), height * math.abs(scale_y)
  for _, side in pairs(SIDES) do
    if side[1] == widget.pivot then return width, height, -side[2] * width / 2, -side[3] * height / 2 end
  end
  return width, height, 0, 0
end

-- Puts a node's middle at (x, y), moved by the `at` that it already has.
function core.place(target, x, y)
  local _, _, middle_x, middle_y = core.bounds(target)
  local at = target.at or { 0, 0 }
  return target:set { at = { x - middle_x + at[1], y - middle_y + at[2], at[3] } }
end

local function anchor(target, side, margin)
  local pivot, x, y = core.side(side)
  local width, height, middle_x, middle_y = core.bounds(target)
  local margin_x, margin_y = core.pair(margin or 0)
  local at = target.at or { 0, 0 }
  target:add(Anchor { to = "Parent", side = pivot, offset = { at[1] - middle_x - x * (margin_x + width / 2),
                                                              at[2] - middle_y - y * (margin_y + height / 2) } })
end

local function adjust(target, options)
  options = core.merge(options)
  for field, value in pairs(options.with or {}) do core.widget(target)[field] = value end
  options.with = nil
  target:set(options)
end

-- All parts are found before any is renamed.
local function adjust_parts(target, parts)
  local found = {}
  for path in pairs(parts) do found[path] = target:find(path) or error(("there is no part %q"):format(path), 0) end
  for path, options in pairs(parts) do
    adjust(found[path], type(options) == "string" and { bind = options } or options)
  end
end

-- A table with a size is a drawing; any other is a list of children.
local function is_child(item)
  local kind = kind_of(item)
  return kind == "node" or kind == "component" or kind == "table" and not item.size
end

-- Makes an entry of the kit. `build(spec)` returns the node, and may use the options named in `own`. What the
-- list part holds becomes children, unless `own` has the word "items": then it is the builder's to use.
-- With the word "first", only the first item is. With "root", the node is named after its template.
function core.entry(name, own, build)
  own = set_of(own)
  return function(spec)
    if kind_of(spec) ~= "table" then spec = { spec } end
    local options = { name = not own.root and name or nil, with = spec.with }
    for key, value in pairs(spec) do
      if NODE_OPTIONS[key] and not own[key] then
        options[key] = value
      elseif type(key) == "string" and not (own[key] or KIT_OPTIONS[key]) then
        error(("kit.%s does not take '%s'"):format(name, key), 0)
      end
    end
    local made = build(own.first and is_child(spec[1]) and core.merge(spec, { false }) or spec)
    adjust_parts(made, spec.parts or {})
    if own.first and not is_child(spec[1]) then spec = core.merge(spec, { false }) end
    options[1] = not own.items and core.items(spec)
    adjust(made, options)
    if spec.anchor then anchor(made, spec.anchor, spec.margin) end
    return made
  end
end

return core
