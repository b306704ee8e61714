-- The three-card table's scene: the felt under the UI root, the controller that loads the table's window
-- from the game's bundle, and the offline simulator, which stays idle unless its switch is on.
return node {
  kit.UiRoot {
    node { name = "Ground", script = "GoldFlowerBG", fields = { mBackBG = "Felt" },
      node { name = "Felt", Sprite { size = { 1334, 752 } } } },
    node { name = "Game", GoldFlowerGame {} },
    node { name = "Simulator", GoldFlowerTestCode {} } },
}
