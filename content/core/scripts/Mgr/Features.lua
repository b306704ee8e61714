-- Finds the features' scripts. A feature adds `scripts/Features/<Name>Feature.lua` to its own content folder, which
-- returns a table with any of these:
--
--   awake = function() end                  when the main script wakes
--   relays = { "RANK_LIST_RES" }            names that reach Lua alone, to be posted on to the facade
--   on = { NAME = function(body) end }      anything else to do about a notification
--   windows = { Key = "address" }           a window of the Lua side's own: a template with a LuaBaseWindow,
--   windows = { Key = function(param, callback) end }    or any other way of showing that key
--   hide_all = function() end               when the player leaves a game
--
-- Members under other names are for features to agree on; `Features.all(name)` gathers them.
local Features = {}

local loaded

local function load()
  local names = {}
  for name in pairs(Hall.GlobalVariable.LuaScriptsDic) do
    if name:find(".Feature$") then names[#names + 1] = name end
  end
  table.sort(names)
  loaded = {}
  for _, name in ipairs(names) do loaded[#loaded + 1] = require("Features/" .. name) end
end

-- That member of every feature which has it, in the order of the features' names.
function Features.all(member)
  if not loaded then load() end
  local found = {}
  for _, feature in ipairs(loaded) do found[#found + 1] = feature[member] end
  return found
end

return Features
