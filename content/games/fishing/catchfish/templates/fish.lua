-- The fish's models, the bullets, and the coins that jump out of a catch.
local gear = require "games.fishing.catchfish.gear"
local species = require "games.fishing.catchfish.species"

local models = require "games.fishing.common.gear_templates"

for _, fish in ipairs(species) do models.fish(fish.name, fish, "fish_" .. fish.name) end

for number in ipairs(gear.tiers) do
  for seat = 0, 3 do
    template(("Shot%d_%d"):format(number, seat),
             node { node { name = "Glow", at = { 0, -18 }, Sprite { picture = ("shot%d_%d"):format(number, seat) } } })
  end
end

models.coins()
