-- The gem wheel's table: the wheel's picture, and the cover over it until betting first opens.
local art = require "games.wheels.common.art"
return node {
  kit.UiRoot {
    node { name = "Table", script = "MfbsGame", MfbsBG {},
      node { name = "Ground", bind = "MfbsBG.bg", Sprite { size = { 1334, 750 } }, Anchor { stretch = "Cover" } },
      art.sides("mfbsgameres", "ground", true),
      node { name = "Front", bind = "MfbsBG.fg", Sprite { size = { 1334, 750 } }, Anchor { stretch = "Cover" } },
      node { name = "Simulator", MfbsTestCode { resultList = { 2 } } } } },
}
