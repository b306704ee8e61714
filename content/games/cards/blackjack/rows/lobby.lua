require "lobby.mainpage.listing" {
  id = 1002, mode = "BlackJack", bundle = "blackjackres",
  title = { "Blackjack", "21点" }, figure = "spade-suit", theme = "emerald",
  rooms = {
    { id = 20001, figure = "spade-suit", columns = { szChipsIconID = "10;50;100;500", iSeatNums = 3 } },
    { id = 20002, chips = 5000, level = 2, figure = "crown", columns = { szChipsIconID = "10;50;100;500", iSeatNums = 3 } },
  },
}
