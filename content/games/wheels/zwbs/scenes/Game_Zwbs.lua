-- The legends' lottery: a night sky under the window, and the simulator that waits for its switch.
return node {
  kit.UiRoot {
    node { name = "Table", script = "ZwbsGame", ZwbsBG {},
      kit.Image { "zwbsgameres:bg_zwbs", name = "Ground", size = { 1334, 750 }, Anchor { stretch = "Cover" } },
      node { name = "Simulator", ZwbsTestCode { resultList = { 0, 13, 4 } } } } },
}
