-- The one-line address's machines, each with a tile of its own on the main page: the nine-line, the
-- one-line and the elimination machine.
require "lobby.mainpage.listing" {
  id = 1009, mode = "OneLineSlots", bundle = "slotsres",
  rooms = {
    { id = 32001, type = "OLSLOTO_NL", chips = 100, title = { "Jade Dragon", "翡翠神龙" }, figure = "dragon-face",
      theme = "emerald" },
    { id = 32002, type = "OLSLOTO_COMMON", chips = 100, title = { "Lucky Sevens", "幸运七" }, figure = "keycap-7",
      theme = "ruby" },
    { id = 32006, type = "OLSLOTO_ELM", chips = 100, title = { "Candy Burst", "糖果消消乐" }, figure = "lollipop",
      theme = "rose" },
  },
}
