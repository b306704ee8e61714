-- The sea lies under the UI root, below every window; its fish and bullets turn for a player at the top. Fish
-- take the depths up to 1000.
local seascape = require "games.fishing.common.seascape"

local ABOVE_FISH = 1100

return node {
  kit.UiRoot {
    node { name = "Sea", script = "SeaKingGame", SeaKingPlayerSeat {}, SeaKingBG {},
      seascape.layer("Back", "SeaKingBG.mBackBG"), seascape.layer("Front", "SeaKingBG.mFrontBG"),
      seascape.layer("CrabCave", "SeaKingBG.mBossBG", "Bg_KingCrabCave_1"), seascape.layer("Lair", "SeaKingBG.mBossBG_Bzzy", "hw_ng-1"),
      node { name = "Bed", Widget { size = { 1334, 750 } }, Anchor { stretch = "Cover" }, BoxCollider {}, FishBgPoint {} },
      seascape.life(),
      -- The surface along the screen's top, whose edge the waves lift; its light fades out below.
      node { name = "Surface", Anchor { side = "Top", offset = { 0, -22 } },
        MeshRenderer { shape = { kind = "Grid", size = { 2000, 44, 0 }, columns = 9, rows = 1 }, picture = "surface_light",
                       additive = true, alpha = 0.3 },
        SeaWaveEffect { amplitude = 9, speed = 1.6 } },
      -- The light and the bed stay as they are; what swims and flies is turned.
      node { name = "Turned", bind = "SeaKingPlayerSeat.fishBack",
        node { name = "Shaken", bind = "SeaKingGame.mCamera3D", CameraShake {},
          node { name = "Gate", bind = "SeaKingBG.parent" },
          node { name = "Fishes", bind = "fishRoot" },
          node { name = "Bullets", bind = "bulletRoot", Widget { depth = ABOVE_FISH + 1 } } } } } },
}
