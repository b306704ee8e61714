-- The one-line address's scene of the nine-line and one-line machines: the symbol pool opens the window of the
-- room, and the reel sounds play here.
return node {
  kit.UiRoot { node { name = "Slots", SlotSymbolPool {}, SlotsMusic {} } },
}
