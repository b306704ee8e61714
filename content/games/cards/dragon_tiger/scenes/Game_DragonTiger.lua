-- The ground and the table's frame lie under the UI root, below the table's window; the room's type picks the
-- ground.
return node {
  kit.UiRoot {
    node { name = "Game", DragonTigerGame {} },
    node { name = "Ground", script = "DragonTigerBG",
      kit.Image { "dragontigerres:bg1", name = "Felt", bind = "bg", atlas = "dragontigerres:", size = { 1334, 750 },
                  Anchor { stretch = "Cover" } },
      kit.Image { "dragontigerres:frameBg", name = "Frame", bind = "frameBg", atlas = "dragontigerres:",
                  size = { 1334, 750 } } } },
}
