-- The slot scene: the symbol pool opens the machine's window by the room (Csd's loader opens its own), and the
-- reel sounds play here.
return node {
  kit.UiRoot { node { name = "Slots", SlotSymbolPool {}, SlotsMusic {}, CsdGameLoader {}, CsdTxManager {} } },
}
