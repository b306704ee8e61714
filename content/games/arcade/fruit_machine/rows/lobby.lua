require "lobby.mainpage.listing" {
  id = 1031, mode = "Sgju", bundle = "sgjugameres",
  title = { "Fruit Machine", "经典水果机" }, figure = "cherries", theme = "rose",
  rooms = {
    { id = 31001, figure = "cherries" },
    { id = 31002, chips = 5000, level = 2, figure = "watermelon" },
    { id = 31003, chips = 50000, level = 5, figure = "bell" },
  },
}
