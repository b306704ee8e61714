-- The ground that every banker table lies on, in the bundle of the pictures file that calls:
-- `local grounds = require "games.cards.common.banker_art"`.
local ground = {}

ground.SIZE = { 1334, 750 }

-- A ground is drawn for a 16:9 screen and sliced: the floor's corners and the rail's round or cut corners keep
-- their size, the rail's straight runs and the felt between them stretch. Spread over the whole screen
-- (`banker.Ground`), the table then shows whole, rail and all, from a 4:3 tablet to a 20:9 phone. Whatever
-- must keep its shape (a print, clouds, stripes) goes into the picture over it instead.
ground.SLICE = { 272, 242, 272, 294 }

-- The ground `name`: a picture of `ground.SIZE`, sliced so, whose layers are `layers`'s, in SVG's order.
function ground.Table(name, layers)
  layers.size, layers.slice = ground.SIZE, ground.SLICE
  picture(name, layers)
end

return ground
