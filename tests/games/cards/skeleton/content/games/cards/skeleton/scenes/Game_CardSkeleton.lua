-- The ground with the player's chips lies under the UI root, below the table's window.
return node {
  kit.UiRoot {
    node { name = "Game", CardSkeletonGame {} },
    node { name = "Ground", script = "CardSkeletonBG",
      kit.Image { "image/cardskeleton/felt", name = "Felt", size = { 1334, 750 }, Anchor { stretch = "Both" } },
      kit.Group { name = "MyChips", size = { 260, 52 }, anchor = "bottom-left", margin = { 30, 40 },
        kit.Icon { "coin", size = 34, at = { -104, 0 } },
        kit.Text { name = "Count", bind = "chips", style = "amount", fontSize = 26, width = 180, align = "left", at = { -70, 0 } } } } },
}
