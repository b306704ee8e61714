-- The baccarat table's window holds its felt; the scene only opens it.
return node {
  kit.UiRoot { node { name = "Game", BaccaratGame {} } },
}
