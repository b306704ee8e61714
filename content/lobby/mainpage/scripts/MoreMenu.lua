-- The main page's "More" menu: one button for each entry under `more` in a feature's script.
local Features = require "Mgr/Features"
local LuaWindows = require "Mgr/LuaWindows"

local USUAL_ORDER = 50
local COLUMNS, ROWS, ROW_HEIGHT = 6, 3.5, 148 -- of the template: the rows in sight, and their height

local function entries()
  local all, places = {}, {}
  for _, own in ipairs(Features.all "more") do
    for _, entry in ipairs(own) do
      all[#all + 1] = entry
      places[entry] = #all
    end
  end
  table.sort(all, function(a, b)
    local first, second = a.order or USUAL_ORDER, b.order or USUAL_ORDER
    return first < second or first == second and places[a] < places[b]
  end)
  return all
end

function Close() LuaWindows.hide "MoreMenu" end

local function open(entry)
  Close()
  if entry.open then return entry.open() end
  Hall.LuaMgr.LuaShowUI(entry.window, entry.param)
end

-- Takes the rows that stay empty out of the dialog; a menu of more rows than that scrolls.
local function fit(count)
  local spare = ROW_HEIGHT * math.max(0, ROWS - math.ceil(count / COLUMNS))
  for _, name in ipairs { "Frame", "Shadow" } do
    local sprite = self.object:Find(name):GetComponent "Sprite"
    sprite.height = sprite.height - spare
  end
  for _, name in ipairs { "TitlePlate", "Close", "List" } do
    local part = self.object:Find(name)
    local x, y = table.unpack(part.localPosition)
    part.localPosition = { x, y - spare / 2, 0 }
  end
end

function Awake()
  local model, list, all = self.object:Find "Entry", self.object:FindDescendant "Content", entries()
  fit(#all)
  for _, entry in ipairs(all) do
    local button = model:Clone(list)
    button.name = entry.name or entry.window
    button:Find("Icon"):GetComponent("Sprite").spriteName = entry.icon
    button:Find("Label"):GetComponent("Label").text = Hall.LanUtil.getValue(entry.label)
    button:GetComponent("Button").onClick = function() open(entry) end
    button.active = true
  end
end
