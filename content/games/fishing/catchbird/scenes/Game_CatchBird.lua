-- The sky lies under the UI root, below every window; its birds and bullets turn for a player at the top.
-- Birds take the depths up to 1000. Where a journey turns the offline switch on, the stand-in in the scene
-- answers for the server.
local skyscape = require "games.fishing.common.skyscape"

local ABOVE_BIRDS = 1100

return node {
  kit.UiRoot {
    node { name = "Sky", script = "CatchBirdGame", SeaKingPlayerSeat {}, CatchBirdBG {}, CatchBirdTestCode {},
      skyscape.layer("Back", "CatchBirdBG.mBackBG"), skyscape.layer("Front", "CatchBirdBG.mFrontBG"),
      skyscape.layer("Storm", "CatchBirdBG.mBossBG", "CatchBirdStormBg"),
      node { name = "Bed", Widget { size = { 1334, 750 } }, Anchor { stretch = "Cover" }, BoxCollider {}, FishBgPoint {} },
      skyscape.life(),
      -- The light and the sky stay as they are; what flies is turned.
      node { name = "Turned", bind = "SeaKingPlayerSeat.fishBack",
        node { name = "Shaken", bind = "CatchBirdGame.mCamera3D", CameraShake {},
          node { name = "Fishes", bind = "fishRoot" },
          node { name = "Bullets", bind = "bulletRoot", Widget { depth = ABOVE_BIRDS + 1 } } } } } },
}
