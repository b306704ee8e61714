require "lobby.mainpage.listing" {
  id = 1006, mode = "BaiRenNiuNiu", bundle = "niuniures",
  title = { "Hundred Bulls", "百人牛牛" }, figure = "cow-face", theme = "ruby",
  rooms = {
    { id = 50501, type = "NIUNIU_COMMON", figure = "cow-face", chips = 10,
      columns = { szChipsIconID = "1;10;50;100;500", iRoomLimit = 5000000 } },
    { id = 50502, type = "NIUNIU_ADV", figure = "crown", chips = 1000,
      columns = { szChipsIconID = "10;50;100;500;2000", iRoomLimit = 5000000 } },
  },
}
