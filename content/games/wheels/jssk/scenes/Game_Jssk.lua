-- The wheel's table: its picture lies under the window, and the simulator waits for its switch.
local art = require "games.wheels.common.art"
return node {
  kit.UiRoot {
    node { name = "Table", script = "JsskGame", JsskBG {},
      node { name = "Ground", bind = "JsskBG.bg", Sprite { size = { 1334, 750 } }, Anchor { stretch = "Cover" } },
      art.sides("jsskgameres", "ground"),
      node { name = "Simulator", JsskTestCode { resultList = { 3 } } } } },
}
