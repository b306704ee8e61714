-- The cowboy table's scene: its window opens over the UI root; the table's ground lies in the window.
return node {
  kit.UiRoot {
    node { name = "Game", CowBoyGame {} } },
}
