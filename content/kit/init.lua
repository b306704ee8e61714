-- The kit that windows are made with; docs/kit.md describes it. A module adds its entries by being listed here.
local palette = require "kit.palette"

local MODULES = {
  "basics", "layout", "buttons", "inputs", "displays", "lists", "windows", "effects", "help",
  "long_lists", "widgets", "table_widgets",
}

local kit = {
  art = require "kit.art",
  colors = palette.colors,
  theme = palette.theme,
  gradient = palette.gradient,
}

for _, module in ipairs(MODULES) do
  for name, entry in pairs(require("kit." .. module)) do kit[name] = entry end
end

return kit
