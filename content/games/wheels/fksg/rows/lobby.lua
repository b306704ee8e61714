local emblems = require "games.wheels.common.emblems"

require "lobby.mainpage.listing" {
  id = 1012, mode = "Fksg", bundle = "fksggameres",
  title = { "Fruit Frenzy", "疯狂水果" }, figure = emblems.fruit_ring(), theme = "rose",
  rooms = { { id = 200001, chips = 100 } },
}
