-- The fruit lottery's table: its picture lies under the window, and the simulator waits for its switch.
local art = require "games.wheels.common.art"
return node {
  kit.UiRoot {
    node { name = "Table", script = "FksgGame", FksgBG {},
      node { name = "Ground", bind = "FksgBG.bg", Sprite { size = { 1334, 750 } }, Anchor { stretch = "Cover" } },
      art.sides("fksggameres", "ground"),
      node { name = "Simulator", FksgTestCode {} } } },
}
