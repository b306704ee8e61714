local emblems = require "games.wheels.common.emblems"

require "lobby.mainpage.listing" {
  id = 1011, mode = "Arcade", bundle = "jsskgameres",
  title = { "Speed Wheel", "极速时刻" }, figure = emblems.speed_wheel(), theme = "ruby",
  rooms = { { id = 200002, chips = 100 } },
}
