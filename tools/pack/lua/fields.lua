-- Checks a value against the kind of its field, and gives the form that it is packed in.
--
-- A site says where the value stands: { user (the asset being packed), scope, place, spot (in a template), size (of
-- the component, for figures) }.
local catalog = require "catalog"
local host = require "host"
local pictures = require "pictures"
local problems = require "problems"
local schema = require "schema"
local sounds = require "sounds"
local texts = require "texts"
local tree = require "tree"
local util = require "util"

local fields = {}

local PACKERS = {}

function fields.pack(kind, value, site)
  local family, detail = schema.split(kind)
  return (PACKERS[family] or PACKERS.any)(value, site, detail)
end

local function expect(ok, wanted, value)
  if ok then return end
  local kind = util.kind_of(value)
  problems.refuse("expected %s, not %s", wanted, type(value) == "table" and "this " .. kind or ("%q"):format(value))
end

local function is_numbers(value, fewest, most)
  if util.kind_of(value) ~= "table" or #value < fewest or #value > most then return false end
  for _, item in ipairs(value) do
    if type(item) ~= "number" then return false end
  end
  return true
end

local function used(site, bundle, address)
  catalog.note_use(site.user, bundle)
  return address
end

-- Plain values

function PACKERS.bool(value)
  expect(type(value) == "boolean", "true or false", value)
  return value
end

function PACKERS.int(value)
  if util.kind_of(value) == "text" then return value.id end
  expect(type(value) == "number" and math.tointeger(value), "a whole number", value)
  return math.tointeger(value)
end

function PACKERS.float(value)
  expect(type(value) == "number" and value == value and math.abs(value) ~= math.huge, "a number", value)
  return value
end

function PACKERS.string(value)
  expect(type(value) == "string" and utf8.len(value) or type(value) == "number", "a string", value)
  return tostring(value)
end

function PACKERS.vec2(value)
  if type(value) == "number" then return { value, value } end
  expect(is_numbers(value, 2, 2), "{x, y}", value)
  return util.each(value, PACKERS.float)
end

function PACKERS.vec3(value)
  if type(value) == "number" then return { value, value, value } end
  expect(is_numbers(value, 2, 3), "{x, y} or {x, y, z}", value)
  return util.each({ value[1], value[2], value[3] or 0 }, PACKERS.float)
end

function PACKERS.color(value)
  if is_numbers(value, 3, 4) then return { value[1], value[2], value[3], value[4] or 1 } end
  local digits = type(value) == "string" and value:match("^#(%x+)$") or ""
  expect(#digits == 3 or #digits == 6 or #digits == 8, "a colour", value)
  return #digits == 3 and "#" .. digits:gsub(".", "%0%0") or value
end

function PACKERS.enum(value, _, names)
  local named = type(value) == "string" and ("|" .. names .. "|"):find("|" .. value .. "|", 1, true)
  expect(named or math.type(value) == "integer", "one of " .. names, value)
  return value
end

-- Collections

function PACKERS.list(value, site, kind)
  expect(util.kind_of(value) == "table", "a list", value)
  return util.each(util.last_index(value), function(i)
    if value[i] == nil or value[i] == false and kind ~= "bool" and kind ~= "any" then return util.null end
    return fields.pack(kind, value[i], site)
  end)
end

function PACKERS.map(value, site, kind)
  expect(util.kind_of(value) == "table", "a table", value)
  local packed = util.map()
  for key, item in util.sorted_pairs(value) do packed[tostring(key)] = fields.pack(kind, item, site) end
  return packed
end

-- Packs `values` into `packed` as the fields of `declared`, noting each one that is wrong.
function fields.pack_all(declared, values, site, packed)
  for name, value in util.sorted_pairs(values) do
    local kind = declared.fields[name]
    local ok, result = pcall(fields.pack, kind or "any", value, site)
    if not kind then
      problems.add(site.place, "unknown field %s.%s", declared.name, name)
    elseif not ok then
      problems.add(site.place, "%s.%s: %s", declared.name, name, result)
    else
      packed[name] = result
    end
  end
  return packed
end

function PACKERS.struct(value, site, type_name)
  expect(util.kind_of(value) == "table", "the fields of " .. type_name, value)
  local declared = schema.type(type_name)
  return declared and fields.pack_all(declared, value, site, util.map()) or PACKERS.any(value, site)
end

-- References

function fields.refer(spot, type_name)
  local needed = schema.type(type_name or "")
  if needed and needed.component and not tree.part(spot, function(part) return part.type.is[type_name] end) then
    problems.refuse('the node "%s" has no %s', spot.node.name or "", type_name)
  end
  return { ["$ref"] = spot.index }
end

function PACKERS.ref(value, site, type_name)
  local kind = util.kind_of(value)
  if kind == "prototype" then
    local asset = catalog.find("template", value.name, site.scope)
    local root = tree.lay_out(asset, { root_only = true })[1]
    if root then fields.refer(root, type_name) end
    return used(site, asset.bundle, asset.address)
  end
  expect(site.spot and (kind == "node" or kind == "string"), "a node, a path or a prototype", value)
  return fields.refer(tree.locate(site.spot, value), type_name)
end

PACKERS.object = PACKERS.ref

function PACKERS.handler(value, site)
  local call = util.as_list(value)
  local method = call[1]
  expect(site.spot and type(method) == "string", "a method's name", value)
  local _, spot = tree.owner(site.spot, function(part) return part.type.methods[method] end)
  if not spot then problems.refuse("no component here or above offers %s", method) end
  local arguments = #call > 1 and PACKERS.list({ table.unpack(call, 2) }, site, "any") or nil
  return { ["$ref"] = spot.index, ["$call"] = method, ["$args"] = arguments }
end

-- Assets

function PACKERS.picture(value, site)
  expect(type(value) == "string" or util.kind_of(value) == "picture", "a picture", value)
  return value == "" and util.null or used(site, pictures.find(value, site))
end

function PACKERS.atlas(value, site)
  return PACKERS.string(value) == "" and "" or used(site, pictures.atlas(value, site.scope))
end

function PACKERS.sound(value)
  return sounds.find(PACKERS.string(value)).asset.address
end

function PACKERS.sound_key(value)
  return value == "" and "" or sounds.find(PACKERS.string(value)) and value
end

function PACKERS.text_id(value, site)
  local id = PACKERS.int(value)
  return id ~= 0 and texts.use(id, site.place).id or 0
end

local MESH = { name = "Mesh", fields = {
  shape = "enum:Grid|Card|Box|Sphere|Cylinder", size = "vec3", columns = "int", rows = "int", positions = "list:vec3",
  uvs = "list:vec2", normals = "list:vec3", colors = "list:color", parts = "list:list:int",
} }

-- A clip or a mesh. What it names is looked up for `site.user`.
function fields.pack_data(kind, data, site)
  site = { user = site.user, scope = site.scope, place = data.place }
  if kind == "clip" then return PACKERS.struct(data.spec, site, "Clip") end
  return fields.pack_all(MESH, data.spec, site, util.map())
end

for _, kind in ipairs { "clip", "mesh" } do
  PACKERS[kind] = function(value, site)
    if type(value) == "string" then
      local asset = catalog.find(kind, value, site.scope)
      return used(site, asset.bundle, asset.address)
    end
    expect(util.kind_of(value) == kind or util.kind_of(value) == "table", "a " .. kind, value)
    local data = util.kind_of(value) == kind and value or { spec = value, place = site.place }
    local bytes = host.json(fields.pack_data(kind, data, site))
    return catalog.share(site.user, { kind = kind, name = kind .. "-" .. host.digest(bytes), bytes = bytes,
                                      place = site.place, bundle = site.user.bundle })
  end
end

-- Values of no declared kind

local MARKED = { text = "int", node = "ref", prototype = "ref", picture = "picture", clip = "clip", mesh = "mesh",
                 boolean = "bool", number = "float", string = "string" }

function PACKERS.any(value, site)
  local kind = util.kind_of(value)
  if MARKED[kind] then return PACKERS[MARKED[kind]](value, site) end
  expect(kind == "table", "plain data", value)
  local packed = util.map()
  for key, item in util.sorted_pairs(value) do
    if type(key) == "string" then packed[key] = PACKERS.any(item, site) end
  end
  if next(packed) == nil then return PACKERS.list(value, site, "any") end
  expect(util.last_index(value) == 0, "either a list or named entries", value)
  return packed
end

return fields
