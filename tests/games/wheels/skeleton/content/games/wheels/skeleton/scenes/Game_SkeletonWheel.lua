-- The skeleton wheel's scene: its picture lies under the window, which opens when the scene starts, and the
-- simulator waits for its switch.
return node {
  kit.UiRoot {
    node { name = "Table", script = "SkeletonWheelGame",
      kit.Image { "table_bg", name = "Ground", size = { 1334, 750 }, Anchor { stretch = "Cover" } },
      node { name = "Simulator", SkeletonWheelTestCode { resultList = { 3 } } } } },
}
