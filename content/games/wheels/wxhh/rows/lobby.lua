require "lobby.mainpage.listing" {
  id = 1014, mode = "Wxhh", bundle = "wxhhgameres",
  title = { "Five Stars", "五星宏辉" }, figure = "joker", theme = "midnight",
  rooms = { { id = 200005, chips = 10 } },
}
