-- The felt lies under the UI root, below the table's window.
return node {
  kit.UiRoot {
    node { name = "Game", NiuniuGame {} },
    node { name = "Ground", script = "NiuniuBg",
      kit.Image { "niuniures:image/niuniu/felt", name = "Felt", size = { 1334, 750 }, Anchor { stretch = "Cover" } } } },
}
