-- The elimination machine's scene: the symbol pool opens its window, and the reel sounds play here.
return node {
  kit.UiRoot { node { name = "Slots", SlotSymbolPool {}, SlotsMusic {} } },
}
