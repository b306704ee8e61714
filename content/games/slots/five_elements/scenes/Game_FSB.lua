-- The five-elements scene: the loader opens the machine's window for the room, and the reels' sounds play
-- here.
return node {
  kit.UiRoot { node { name = "Slots", SlotsMusic {}, ShzGameLoader {} } },
}
