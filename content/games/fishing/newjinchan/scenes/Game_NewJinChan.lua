-- The lagoon lies under the UI root, below every window: three layers of one sea, of which the top one takes
-- each new sea as the wave sweeps it in; its fish and bullets turn for a player at the top. Fish take the
-- depths up to 1000. Where a journey turns the offline switch on, the stand-in in the scene answers for the
-- server.
local seascape = require "games.fishing.common.seascape"

local ABOVE_FISH = 1100

local function layer(name)
  return node { name = name, Sprite { size = { 1334, 752 } }, Anchor { stretch = "Cover" } }
end

local bg1, bg2, bg3 = layer "Far", layer "Near", layer "Coming"
local wave = node { name = "Wave", at = { -3000, 0 }, Sprite { picture = "bolang", size = { 420, 750 } },
                    Anchor { stretch = "Vertical" } }

return node {
  kit.UiRoot {
    node { name = "Sea", script = "NewJinChanGame", SeaKingPlayerSeat {},
           NewJinChanBG { bg1 = bg1, bg2 = bg2, bg3 = bg3, bolang = wave }, NewJinChanTestCode {},
      node { name = "Layers", Widget { size = { 1334, 750 } }, bg1, bg2, bg3 },
      node { name = "Bed", Widget { size = { 1334, 750 } }, Anchor { stretch = "Cover" }, BoxCollider {}, FishBgPoint {} },
      seascape.life(),
      -- The surface along the screen's top; its light fades out below.
      node { name = "Surface", Anchor { side = "Top", offset = { 0, -22 } },
        Sprite { picture = "surface_light", size = { 2000, 44 }, additive = true, alpha = 0.25 } },
      node { name = "Turned", bind = "SeaKingPlayerSeat.fishBack",
        node { name = "Shaken", bind = "NewJinChanGame.mCamera3D", CameraShake {},
          node { name = "Fishes", bind = "fishRoot" },
          node { name = "Bullets", bind = "bulletRoot", Widget { depth = ABOVE_FISH + 1 } } } },
      wave } },
}
