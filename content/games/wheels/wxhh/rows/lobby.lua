local emblems = require "games.wheels.common.emblems"

require "lobby.mainpage.listing" {
  id = 1014, mode = "Wxhh", bundle = "wxhhgameres",
  title = { "Five Stars", "五星宏辉" }, figure = emblems.five_stars(), theme = "midnight",
  rooms = { { id = 200005, chips = 10 } },
}
