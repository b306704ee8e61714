-- The skeleton fishing game's scene: the sea lies under the UI root, below the window, and takes the taps that
-- fire. Fish take the depths up to 1000.
local seascape = require "games.fishing.common.seascape"

local ABOVE_FISH = 1100

return node {
  kit.UiRoot {
    node { name = "Sea", script = "SkeletonFishGame",
      node { name = "Bed", Sprite { picture = "sea_bed", size = { 1334, 750 }, shader = "Ripple" },
             Anchor { stretch = "Cover" }, BoxCollider {}, FishBgPoint {} },
      seascape.life(),
      node { name = "Fishes", bind = "fishRoot" },
      node { name = "Bullets", bind = "bulletRoot", Widget { depth = ABOVE_FISH + 1 } } } },
}
