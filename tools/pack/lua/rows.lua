-- Table rows, gathered as pieces of protobuf text format: { table, text, file, line }.
local memo = require "memo"
local problems = require "problems"
local util = require "util"

local rows = { pieces = {} }

rows.add_text = memo.effect("rows", function(table_name, text, place)
  local file, line = place:match("^(.*):(%d+)$")
  table.insert(rows.pieces, { table = table_name, text = text, file = file, line = tonumber(line) })
end)

local function literal(value)
  if util.kind_of(value) == "text" then value = value.id end
  if type(value) == "number" then return tostring(math.tointeger(value) or value) end
  if type(value) ~= "string" then problems.refuse("a column cannot hold a %s", util.kind_of(value)) end
  return '"' .. value:gsub('[%c"\\]', function(c) return ("\\%03o"):format(c:byte()) end) .. '"'
end

function rows.add(table_name, columns, place)
  local written = {}
  for column, value in util.sorted_pairs(columns) do written[#written + 1] = column .. ": " .. literal(value) end
  rows.add_text(table_name, "row { " .. table.concat(written, " ") .. " }", place)
end

return rows
