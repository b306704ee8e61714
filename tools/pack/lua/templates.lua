-- Turns a tree of nodes into the plain data that the client builds objects from.
local fields = require "fields"
local problems = require "problems"
local schema = require "schema"
local tree = require "tree"
local util = require "util"

local templates = {}

local TAP_FIELD = "onClick"

local function site_of(asset, spot, part)
  return { user = asset, spot = spot, scope = part.scope, place = part.place, size = part.fields.size }
end

local function pack_part(asset, spot, part)
  local values = part.fields
  if values.enabled ~= nil then
    values = util.merged(values)
    part.enabled, values.enabled = values.enabled, nil
  end
  fields.pack_all(part.type, values, site_of(asset, spot, part), part.packed)
end

local function pack_tap(asset, spot)
  local part = tree.part(spot, function(part) return part.type.fields[TAP_FIELD] == "handler" end)
  if not part then problems.refuse("the node has nothing that can be tapped") end
  part.packed[TAP_FIELD] = fields.pack("handler", spot.node.tap, site_of(asset, spot, part))
end

-- Binding

-- "seats[2].head" gives "seats", "[2]", "head".
local function steps_of(target)
  local steps = {}
  for step in target:gsub("%[", ".["):gmatch("[^.]+") do steps[#steps + 1] = step end
  return steps
end

local function holds_objects(kind)
  return kind and (kind:find("object$") or kind:find("ref:") or kind:find("struct:") or kind:find("any$"))
end

-- The key that `step` means in a container of `kind`, and the kind of what is kept there.
local function descend(container, kind, step)
  local family, detail = schema.split(kind)
  local subscript = step:match("^%[(.*)%]$")
  if family == "struct" and not subscript then
    local record = schema.type(detail) or problems.refuse("the client does not add %s to its types", detail)
    return step, record.fields[step] or problems.refuse("unknown field %s.%s", detail, step)
  elseif family == "map" and subscript then
    return subscript, detail
  elseif family == "list" and subscript and subscript:find("^%d*$") then
    local key = subscript == "" and #container + 1 or tonumber(subscript) + 1
    for hole = #container + 1, key do container[hole] = util.null end
    return key, detail
  end
  problems.refuse("'%s' does not fit a field of kind %s", step, kind)
end

local function store(container, kind, steps, spot)
  local key, inner = descend(container, kind, table.remove(steps, 1))
  local family, detail = schema.split(inner)
  local empty = container[key] == nil or container[key] == util.null
  if #steps == 0 and family == "list" then steps = { "[]" } end
  if #steps > 0 then
    if empty then container[key] = family == "list" and {} or util.map() end
    return store(container[key], inner, steps, spot)
  end
  if family ~= "ref" and family ~= "object" and family ~= "any" then problems.refuse("a %s holds no node", inner) end
  if not empty then problems.refuse("it is given twice") end
  container[key] = fields.refer(spot, detail)
end

local function bind(spot, target)
  local steps = steps_of(target)
  local qualifier = #steps > 1 and schema.type(steps[1])
  local owner_type = qualifier and qualifier.component and qualifier.fields[steps[2]] and table.remove(steps, 1)
  local function accepts(part)
    return holds_objects(part.type.fields[steps[1]]) and (not owner_type or part.type.is[owner_type])
  end
  local part = tree.owner(spot.parent, accepts) or tree.part(spot, accepts)
  if not part then problems.refuse("unknown field %s: no script above has it", target) end
  local ok, why = pcall(store, part.packed, "struct:" .. part.type.name, steps, spot)
  if not ok then problems.refuse("%s.%s: %s", part.type.name, target, why) end
end

-- Objects

local function turned(value)
  return type(value) == "number" and { 0, 0, value } or value
end

local function scaled(value)
  if type(value) == "number" then return value end
  return util.kind_of(value) == "table" and { value[1], value[2], value[3] or 1 } or value
end

local PROPERTIES = {
  name = { "name", "string" }, tag = { "tag", "string" }, layer = { "layer", "int" }, active = { "active", "bool" },
  at = { "position", "vec3" }, rotation = { "rotation", "vec3", turned }, scale = { "scale", "vec3", scaled },
}

local function pack_properties(node, object)
  for key, property in util.sorted_pairs(PROPERTIES) do
    local name, kind, prepare = table.unpack(property)
    if node[key] ~= nil then
      local ok, result = pcall(fields.pack, kind, prepare and prepare(node[key]) or node[key])
      if ok then object[name] = result else problems.add(node.place, "%s: %s", key, result) end
    end
  end
end

local function object_of(spot)
  local object = { name = spot.parts[1] and spot.parts[1].type.name or "Node" }
  pack_properties(spot.node, object)
  object.components = spot.parts[1] and util.each(spot.parts, function(part)
    return { type = part.type.name, enabled = part.enabled, fields = part.packed }
  end)
  object.children = spot.children[1] and util.each(spot.children, object_of)
  return object
end

function templates.pack(asset)
  local spots = tree.lay_out(asset)
  local root = spots[1]
  if not root then return util.map() end
  root.node.name = root.node.name or asset.name:match("[^/]+$")
  for _, spot in ipairs(spots) do
    for _, part in ipairs(spot.parts) do pack_part(asset, spot, part) end
    if spot.node.tap then problems.attempt(spot.node.place, pack_tap, asset, spot) end
  end
  for _, spot in ipairs(spots) do
    for _, target in ipairs(util.flatten { spot.node.bind }) do
      problems.attempt(spot.node.place, bind, spot, target)
    end
  end
  return object_of(root)
end

return templates
