require "lobby.mainpage.listing" {
  id = 1021, mode = "FightLandlord", bundle = "fightlandlordres",
  title = { "Fight the Landlord", "斗地主" }, figure = "crown", theme = "ruby",
  rooms = {
    { id = 210001, figure = "crown", columns = { iSeatNums = 3 } },
    { id = 210002, chips = 500, level = 2, figure = "money-bag", columns = { iSeatNums = 3 } },
    { id = 210003, chips = 5000, level = 5, figure = "gem-stone", columns = { iSeatNums = 3 } },
  },
}
