-- The gem-drop game's scene: the cave under the UI root, and the controller that loads the window from the
-- game's bundle and joins the room.
return node {
  kit.UiRoot {
    node { name = "Ground", script = "LhdbBg", fields = { mBackBG = "Picture" },
      node { name = "Picture", Sprite { size = { 1334, 752 } } } },
    node { name = "Game", LhdbGame {} } },
}
