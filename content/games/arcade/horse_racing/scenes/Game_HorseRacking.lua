-- The horse race's scene: its ground under the UI root, and the controller that loads the window from the
-- game's bundle and joins the room.
return node {
  kit.UiRoot {
    node { name = "Ground", script = "HorseRacingBG", fields = { mBackBG = "Picture" },
      node { name = "Picture", Sprite { size = { 1334, 750 } }, Anchor { stretch = "Cover" } } },
    node { name = "Game", HorseRacingGame {} } },
}
