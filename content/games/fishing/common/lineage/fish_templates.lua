-- The fish's models, the bullets, the coins that jump out of a catch, and the tips of catches, of a game of the
-- lineage; `short` begins the names of its models and bullets.
local models = require "games.fishing.common.gear_templates"

return function(gear, species, short)
for _, fish in ipairs(species) do models.fish(short .. fish.name, fish, "fish_" .. fish.name) end

for number in ipairs(gear.tiers) do
  for seat = 0, #gear.seat_colors do
    template(("%sShot%d_%d"):format(short, number, seat),
             node { node { name = "Glow", at = { 0, -18 }, Sprite { picture = ("%sshot%d_%d"):format(short:lower(), number, seat) } } })
  end
end

models.coins()

-- A big tip: its picture and the amount that rolls on it.
local function big_tip(name, picture, size)
  template(name, node { Widget { depth = 30 }, kit.Image { picture, name = "Plate", size = size },
    kit.Number { name = "Prize", style = "win", fontSize = 30, width = size[1] - 30, at = { 0, -size[2] * 0.36 },
                 plain = gear.plain_prizes } })
end

for _, fish in ipairs(species) do big_tip("tip_" .. fish.name, "tip_" .. fish.name, { 220, 150 }) end
for number in ipairs(gear.buffs) do big_tip("bufftip_" .. number, "buff_icon" .. number, { 150, 150 }) end
end
