local creatures = require "games.fishing.common.creatures"

local INK = "#1a1430"

-- The tip of a catch: the fish on a shell-pink plate, with room below for its amount.
local function tip(drawing, kind)
  local plate = ({ "#2a8fd0", "#d0762a", "#8a3ad0", "#d02a4a" })[kind]
  return { size = { 220, 150 },
    svg.circle { at = { 110, 66 }, radius = 62, fill = svg.radial { svg.lighten(plate, 0.65), plate, svg.darken(plate, 0.5) },
                 stroke = kit.gradient "gold", strokeWidth = 5, shadow = true },
    svg.group { creatures.fitted(drawing, { 150, 100 }), at = { 35, 16 } },
    svg.rect { at = { 110, 128 }, size = { 200, 38 }, radius = 19, fill = "#140a30e6", stroke = kit.gradient "gold",
               strokeWidth = 3 },
    svg.text { "", at = { 110, 128 }, size = 10, fill = INK } }
end

for _, fish in ipairs(require "games.fishing.seaking.species") do
  picture("fish_" .. fish.name, fish.drawing)
  picture("icon_" .. fish.name, creatures.fitted(fish.drawing, { 150, 96 }))
  picture("tip_" .. fish.name, tip(fish.drawing, fish.kind))
end
