-- The ground and the table's frame lie under the UI root, below the table's window; the room's type picks the
-- ground.
return node {
  kit.UiRoot {
    node { name = "Game", HHDZGame {} },
    node { name = "Ground", script = "HHDZBG",
      kit.Image { "hhdzres:image/hhdz/bg1.jpg", name = "Felt", bind = "bg", atlas = "hhdzres:", size = { 1334, 750 },
                  Anchor { stretch = "Cover" } },
      kit.Image { "hhdzres:image/hhdz/frameBg", name = "Frame", bind = "frameBg", atlas = "hhdzres:",
                  size = { 1334, 750 } } } },
}
