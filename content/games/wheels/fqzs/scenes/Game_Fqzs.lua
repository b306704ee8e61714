-- The park of birds and beasts: its picture under the window, the centre ring that the controller puts in,
-- and the simulator that waits for its switch.
local art = require "games.wheels.common.art"
return node {
  kit.UiRoot {
    node { name = "Table", script = "FqzsGame", FqzsBG {},
      node { name = "Ground", bind = "FqzsBG.bg", Sprite { size = { 1334, 750 } }, Anchor { stretch = "Cover" } },
      art.sides("fqzsgameres", "ground"),
      node { name = "MidRota", bind = "FqzsGame.midRotaWindowParent", at = { 0, 40 } },
      node { name = "Simulator", FqzsTestCode {} } } },
}
