-- Small helpers on tables and values.
local util = {}

-- How the packer tells an empty map from an empty list, and a hole from an absent value, in JSON.
local MAP = { __json = "map" }
util.null = setmetatable({}, { __json = "null" })

function util.map(entries)
  return setmetatable(entries or {}, MAP)
end

-- A constructor for tables whose `kind_of` is `kind`.
function util.kind(kind, methods)
  local meta = { __kind = kind, __index = methods }
  return function(fields) return setmetatable(fields, meta) end
end

function util.kind_of(value)
  local meta = type(value) == "table" and getmetatable(value)
  return meta and meta.__kind or type(value)
end

-- Numbers, then strings, each in rising order: Lua's own order differs from run to run.
function util.sorted_pairs(t)
  local keys, names, others, position = {}, {}, {}, 0
  for key in next, t do
    local group = type(key) == "string" and names or type(key) == "number" and keys or others
    group[#group + 1] = key
  end
  table.sort(keys)
  table.sort(names)
  table.move(names, 1, #names, #keys + 1, keys)
  table.move(others, 1, #others, #keys + 1, keys)
  return function()
    position = position + 1
    local key = keys[position]
    if key ~= nil then return key, t[key] end
  end
end

function util.last_index(t)
  local last = 0
  for key in next, t do
    if math.type(key) == "integer" and key > last then last = key end
  end
  return last
end

-- The list part of `t` with nested lists spread out, and without false and nil.
function util.flatten(t, into)
  into = into or {}
  for i = 1, util.last_index(t) do
    if util.kind_of(t[i]) == "table" then
      util.flatten(t[i], into)
    elseif t[i] then
      into[#into + 1] = t[i]
    end
  end
  return into
end

function util.as_list(value)
  return util.kind_of(value) == "table" and value or { value }
end

function util.merged(a, b)
  local result = {}
  for key, value in next, a or result do result[key] = value end
  for key, value in next, b or result do result[key] = value end
  return result
end

function util.set(words)
  local set = {}
  for word in words:gmatch("%S+") do set[word] = true end
  return set
end

function util.segments(path)
  local segments = {}
  for segment in path:gmatch("[^/]+") do segments[#segments + 1] = segment end
  return segments
end

function util.trim(text)
  return text:match("^%s*(.-)%s*$")
end

-- For a to-be-closed variable.
function util.finally(action)
  return setmetatable({}, { __close = action })
end

function util.each(source, make)
  local made = {}
  for i = 1, type(source) == "number" and source or #source do
    if type(source) == "number" then made[i] = make(i) or false else made[i] = make(source[i], i) or false end
  end
  return made
end

return util
