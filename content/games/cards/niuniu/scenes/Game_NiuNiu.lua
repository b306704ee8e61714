-- The ground and the table's print lie under the UI root, below the table's window; the room's type picks them.
return node {
  kit.UiRoot {
    node { name = "Game", NiuniuGame {} },
    node { name = "Ground", script = "NiuniuBg",
      kit.Image { "niuniures:image/niuniu/bairenniuniu_bg1", name = "Felt", bind = "bg", atlas = "niuniures:",
                  size = { 1334, 750 }, Anchor { stretch = "Cover" } },
      kit.Image { "niuniures:image/niuniu/bairenniuniu_fg1", name = "Print", bind = "fg", atlas = "niuniures:",
                  size = { 1334, 750 } } } },
}
