-- The classic machine's rooms, each with a tile of its own on the main page.
require "lobby.mainpage.listing" {
  id = 1003, mode = "Slots", bundle = "slotsres",
  rooms = {
    { id = 30004, type = "SLOTO_FRUIT", chips = 100, title = { "Fruit Party", "水果派对" }, figure = "cherries",
      theme = "ruby" },
    { id = 30005, type = "SLOTO_JPM", chips = 500, title = { "Plum Garden", "梅园秘境" },
      figure = "cherry-blossom", theme = "rose" },
  },
}
