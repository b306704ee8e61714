-- The Shz scene: its loader opens the machine's window by the room.
return node {
  kit.UiRoot { node { name = "Shz", ShzGameLoader {} } },
}
