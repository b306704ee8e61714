-- The slot scene: the symbol pool opens the machine's window by the room, and the reel sounds play here.
return node {
  kit.UiRoot { node { name = "Slots", SlotSymbolPool {}, SlotsMusic {} } },
}
