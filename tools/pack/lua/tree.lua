-- A template laid out for packing: one spot for each place that a node stands in, numbered in pre-order.
--
-- A spot is { node, scope, parent, children, depth, index, last (the index of its last descendant), parts }, and a
-- part is a component: { type, fields, place, script, packed }.
local catalog = require "catalog"
local language = require "language"
local problems = require "problems"
local schema = require "schema"
local util = require "util"

local tree = {}

local MOST_INCLUDES = 40

-- The node with the template that it includes written out, and the scope that each of its pieces came from.
local function expanded(node, scope, depth)
  local function scoped(list) return util.each(list, function(item) return { item = item, scope = scope } end) end
  local own = util.merged(node, { components = scoped(node.components), children = scoped(node.children) })
  if not node.included then return own end
  if depth > MOST_INCLUDES then problems.refuse('the template "%s" includes itself', node.included) end

  local asset = catalog.find("template", node.included, scope)
  local base = expanded(language.body_of(asset), asset.scope, depth + 1)
  local whole = util.merged(base, own)
  whole.name, whole.base_identity = whole.name or asset.name:match("[^/]+$"), base.identity
  whole.fields = (base.fields or own.fields) and util.merged(base.fields, own.fields)
  whole.components = table.move(own.components, 1, #own.components, #base.components + 1, base.components)
  whole.children = table.move(own.children, 1, #own.children, #base.children + 1, base.children)
  return whole
end

local function add_part(spot, type_name, fields, place, scope)
  local declared = schema.type(type_name)
  if not (declared and declared.component) then return problems.add(place, "unknown component %s", type_name) end
  local part = { type = declared, fields = fields, place = place, scope = scope, packed = util.map() }
  table.insert(spot.parts, part)
  return part
end

local function add_parts(spot)
  local node = spot.node
  for _, entry in ipairs(node.components) do
    add_part(spot, entry.item.type, entry.item.fields, entry.item.place, entry.scope)
  end
  if node.script then
    local part = add_part(spot, node.script, node.fields or {}, node.place, spot.scope)
    if part then part.script = true end
  elseif node.fields then
    problems.add(node.place, "there is no script for these fields")
  end
end

local function index_by(index, key, spot)
  if key == nil then return end
  index[key] = index[key] or {}
  table.insert(index[key], spot)
end

local function place(layout, source, scope, parent, includes)
  local node = problems.attempt(source.place, expanded, source, scope, includes)
  if not node then return nil end
  local spot = { node = node, scope = scope, parent = parent, children = {}, parts = {}, index = #layout.spots,
                 depth = parent and parent.depth + 1 or 0, layout = layout }
  table.insert(layout.spots, spot)
  index_by(layout.known, node.name, spot)
  index_by(layout.known, node.identity, spot)
  index_by(layout.known, node.base_identity, spot)
  add_parts(spot)
  for _, child in ipairs(layout.root_only and {} or node.children) do
    local depth = includes + (node.included and 1 or 0)
    spot.children[#spot.children + 1] = place(layout, child.item, child.scope, spot, depth)
  end
  spot.last = #layout.spots - 1
  return spot
end

-- All the spots of a template, the root first.
function tree.lay_out(asset, options)
  local layout = util.merged(options, { spots = {}, known = {} })
  place(layout, language.body_of(asset), asset.scope, nil, 0)
  return layout.spots
end

local function ends_in(spot, names)
  for i = #names, 1, -1 do
    if not spot or spot.node.name ~= names[i] then return false end
    spot = spot.parent
  end
  return true
end

-- Of `candidates`, the shallowest below `from`, else below its parent, and so on up.
local function nearest(from, candidates, shown)
  while from do
    local best, rival
    for _, spot in ipairs(candidates) do
      if spot.index >= from.index and spot.index <= from.last then
        if best and spot.depth == best.depth then rival = spot end
        if not best or spot.depth < best.depth then best, rival = spot, nil end
      end
    end
    if rival then problems.refuse("%s could be any of several nodes", shown) end
    if best then return best end
    from = from.parent
  end
  problems.refuse("%s is not in this template", shown)
end

-- The spot that a node or a path means, seen from `from`.
function tree.locate(from, target)
  local known = from.layout.known
  if type(target) ~= "string" then
    return nearest(from, known[target.identity] or {}, "the node of " .. target.place)
  end

  local names = util.segments(target)
  while names[1] == "." or names[1] == ".." do
    if table.remove(names, 1) == ".." then from = from.parent or problems.refuse('"%s" leaves the template', target) end
  end
  if #names == 0 then return from end
  local candidates = {}
  for _, spot in ipairs(known[names[#names]] or {}) do
    if ends_in(spot, names) then candidates[#candidates + 1] = spot end
  end
  return nearest(from, candidates, '"' .. target .. '"')
end

function tree.part(spot, accepts)
  for _, part in ipairs(spot.parts) do
    if accepts(part) then return part end
  end
end

-- The nearest script at or above `from` that `accepts` takes, else the nearest such component; and its spot.
function tree.owner(from, accepts)
  for _, test in ipairs { function(part) return part.script and accepts(part) end, accepts } do
    local spot = from
    while spot do
      local part = tree.part(spot, test)
      if part then return part, spot end
      spot = spot.parent
    end
  end
end

return tree
