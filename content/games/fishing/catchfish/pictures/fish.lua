local creatures = require "games.fishing.common.creatures"

for _, fish in ipairs(require "games.fishing.catchfish.species") do
  picture("fish_" .. fish.name, fish.drawing)
  picture("icon_" .. fish.name, creatures.fitted(fish.drawing, { 150, 96 }))
end
