-- Showing values, and stating what must be so.

-- To the terminal; the runtime's own print writes to the client's log.
function print(...)
  local words = table.pack(...)
  for index = 1, words.n do words[index] = tostring(words[index]) end
  io.write(table.concat(words, "\t"), "\n"):flush()
end

-- Any value as one line of text.
function describe(value)
  if type(value) == "string" then return ("%q"):format(value) end
  if type(value) ~= "table" then return tostring(value) end
  local items, named = {}, {}
  for index, item in ipairs(value) do items[index] = describe(item) end
  for name, item in pairs(value) do
    if not items[name] then named[#named + 1] = ("%s = %s"):format(name, describe(item)) end
  end
  table.sort(named)
  return "{" .. table.concat(table.move(named, 1, #named, #items + 1, items), ", ") .. "}"
end

local function agrees(actual, wanted)
  if type(actual) ~= "table" or type(wanted) ~= "table" then return actual == wanted end
  if (#wanted > 0 or next(wanted) == nil) and #actual ~= #wanted then return false end
  for name, item in pairs(wanted) do
    if not agrees(actual[name], item) then return false end
  end
  return true
end

-- Lists must agree in length; of other tables, only the members that `wanted` names count.
function expect(actual, wanted, what)
  if agrees(actual, wanted) then return end
  error(("%sexpected %s, got %s"):format(what and what .. ": " or "", describe(wanted), describe(actual)), 2)
end
