require "lobby.mainpage.listing" {
  id = 1011, mode = "Arcade", bundle = "jsskgameres",
  title = { "Speed Wheel", "极速时刻" }, figure = "ferris-wheel", theme = "ruby",
  rooms = { { id = 200002, chips = 100 } },
}
