-- The card table: its picture lies under the window, and the simulator waits for its switch.
return node {
  kit.UiRoot {
    node { name = "Table", script = "WxhhGame", WxhhBG {},
      node { name = "Ground", bind = "WxhhBG.bg", Sprite { size = { 1334, 750 } }, Anchor { stretch = "Cover" } },
      node { name = "Simulator", WxhhTestCode { result = 1 } } } },
}
