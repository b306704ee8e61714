require "lobby.mainpage.listing" {
  id = 1022, mode = "GoldFlower", bundle = "goldflowerres",
  title = { "Gold Flower", "炸金花" }, figure = "blossom", theme = "amber",
  rooms = {
    { id = 620001, chips = 50, figure = "blossom", columns = { iSeatNums = 5 } },
    { id = 620002, chips = 300, level = 2, figure = "money-bag", columns = { iSeatNums = 5 } },
    { id = 620003, chips = 600, level = 3, figure = "gem-stone", columns = { iSeatNums = 5 } },
    { id = 620004, chips = 1200, level = 5, figure = "crown", columns = { iSeatNums = 5 } },
  },
}
