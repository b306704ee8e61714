local emblems = require "games.wheels.common.emblems"

require "lobby.mainpage.listing" {
  id = 1020, mode = "Fqzs", bundle = "fqzsgameres",
  title = { "Birds & Beasts", "飞禽走兽" }, figure = emblems.birds_and_beasts(), theme = "emerald",
  rooms = { { id = 200006, chips = 100 } },
}
