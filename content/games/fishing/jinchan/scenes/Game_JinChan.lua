-- The sea lies under the UI root, below every window; it never turns. Fish take the depths up to 1000. Where
-- a journey turns the offline switch on, the stand-in in the scene answers for the server.
local seascape = require "games.fishing.common.seascape"

local ABOVE_FISH = 1100

return node {
  kit.UiRoot {
    node { name = "Sea", script = "JinChanGame", JinChanBG {}, JinChanTestCode {},
      seascape.layer("Back", "JinChanBG.mBackBG"), seascape.layer("Front", "JinChanBG.mFrontBG"),
      seascape.layer("GoldenHall", "JinChanBG.mBossBG", "JinChanBossBg"),
      node { name = "Bed", Widget { size = { 1334, 750 } }, Anchor { stretch = "Cover" }, BoxCollider {}, FishBgPoint {} },
      seascape.life(),
      -- The surface along the screen's top; its light fades out below.
      node { name = "Surface", Anchor { side = "Top", offset = { 0, -22 } },
        Sprite { picture = "surface_light", size = { 2000, 44 }, additive = true, alpha = 0.3 } },
      node { name = "Shaken", bind = "JinChanGame.mCamera3D", CameraShake {},
        node { name = "Fishes", bind = "fishRoot" },
        node { name = "Bullets", bind = "bulletRoot", Widget { depth = ABOVE_FISH + 1 } } } } },
}
