local emblems = require "games.wheels.common.emblems"

require "lobby.mainpage.listing" {
  id = 1013, mode = "Mfbs", bundle = "mfbsgameres",
  title = { "Magic Gems", "魔法宝石" }, figure = emblems.magic_gems(), theme = "teal",
  rooms = { { id = 200003, chips = 100 } },
}
