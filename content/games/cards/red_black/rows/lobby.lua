require "lobby.mainpage.listing" {
  id = 1007, mode = "BaiRenHHDZ", bundle = "hhdzres",
  title = { "Red & Black", "红黑大战" }, figure = "joker", theme = "ruby",
  rooms = {
    { id = 61101, type = "HHDZ_COMMON", figure = "joker", chips = 10,
      columns = { szChipsIconID = "1;10;50;100;500", iRoomLimit = 10000000 } },
    { id = 61102, type = "HHDZ_ADV", figure = "crown", chips = 1000,
      columns = { szChipsIconID = "10;50;100;500;2000", iRoomLimit = 10000000 } },
  },
}
