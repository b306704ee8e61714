require "lobby.mainpage.listing" {
  id = 1032, mode = "Lhdb", bundle = "lhdbgameres",
  title = { "Treasure Cave", "连环夺宝" }, figure = "gem-stone", theme = "teal",
  rooms = {
    { id = 37001, figure = "gem-stone" },
    { id = 37002, chips = 5000, level = 2, figure = "crystal-ball" },
    { id = 37003, chips = 50000, level = 5, figure = "crown" },
  },
}
