-- The sky lies under the UI root, below every window: three panels of one picture that drift to the left; its
-- birds and bullets turn for a player at the top. Birds take the depths up to 1000. Where a journey turns the
-- offline switch on, the stand-in in the scene answers for the server.
local skyscape = require "games.fishing.common.skyscape"

local ABOVE_BIRDS = 1100

local function panel(n)
  -- A panel overlaps its mirrored neighbour by a pixel, and the picture's outermost texels are never sampled,
  -- so that they join without a line.
  return node { name = "Panel" .. n, Sprite { size = { 1334, 750 }, uvRect = { 0.004, 0.004, 0.992, 0.992 } } }
end

local panels = each(3, panel)

return node {
  kit.UiRoot {
    node { name = "Sky", script = "BncfGame", SeaKingPlayerSeat {}, BncfBG { panels = panels, offset = 1 }, BncfTestCode {},
      node { name = "Panels", Widget { size = { 1334, 750 } }, Anchor { stretch = "Cover" }, panels },
      node { name = "Bed", Widget { size = { 1334, 750 } }, Anchor { stretch = "Cover" }, BoxCollider {}, FishBgPoint {} },
      skyscape.life(),
      node { name = "Turned", bind = "SeaKingPlayerSeat.fishBack",
        node { name = "Shaken", bind = "BncfGame.mCamera3D", CameraShake {},
          node { name = "Fishes", bind = "fishRoot" },
          node { name = "Bullets", bind = "bulletRoot", Widget { depth = ABOVE_BIRDS + 1 } } } } } },
}
