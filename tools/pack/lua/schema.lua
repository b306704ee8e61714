-- The components and records that the client declares, from `game-hall --describe`.
local host = require "host"
local memo = require "memo"

local schema = {}

local resolved = {}
local consult = memo.subject("type", function(name) return host.digest(host.json(host.schema[name] or false)) end)

-- { name, component, fields, methods, is }, all with what is inherited; nil for an unknown name.
function schema.type(name)
  local declared = host.schema[name]
  consult(name)
  local base = declared and declared.base and schema.type(declared.base) or {}
  if not declared or resolved[name] then return resolved[name] end
  local own = { fields = declared.fields or {}, methods = {}, is = { [name] = true } }
  for _, method in ipairs(declared.methods or {}) do own.methods[method] = true end
  for part, entries in next, own do setmetatable(entries, { __index = base[part] }) end
  own.name, own.component = name, declared.component
  resolved[name] = own
  return own
end

-- "list:ref:Sprite" gives "list" and "ref:Sprite".
function schema.split(kind)
  return kind:match("^([^:]*):?(.*)$")
end

return schema
