local emblems = require "games.wheels.common.emblems"

require "lobby.mainpage.listing" {
  id = 1017, mode = "Zwbs", bundle = "zwbsgameres",
  title = { "Legends", "战无不胜" }, figure = emblems.legends(), theme = "violet",
  rooms = { { id = 200004, chips = 100 } },
}
