-- The sea lies under the UI root, below every window. Fish take the depths up to 1000.
local seascape = require "games.fishing.common.seascape"

local ABOVE_FISH = 1100

return node {
  kit.UiRoot {
    node { name = "Sea", script = "CatchFishGame", CatchFishBG {},
      node { name = "Bed", bind = "CatchFishBG.bg", Sprite { size = { 1334, 750 }, shader = "Ripple" },
             Anchor { stretch = "Cover" }, BoxCollider {}, FishBgPoint {} },
      seascape.life(),
      node { name = "Fishes", bind = "fishRoot" },
      node { name = "Signs", bind = "CatchFishBG.buffSign_parent", Widget { depth = ABOVE_FISH } },
      node { name = "Bullets", bind = "bulletRoot", Widget { depth = ABOVE_FISH + 1 } } } },
}
