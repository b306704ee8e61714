require "lobby.mainpage.listing" {
  id = 1006, mode = "BaiRenNiuNiu", bundle = "niuniures",
  title = { "Hundred Bulls", "百人牛牛" }, figure = "cow-face", theme = "ruby",
  rooms = {
    { id = 50501, type = "NIUNIU_COMMON", figure = "cow-face",
      columns = { szChipsIconID = "1;10;50;100;500", iRoomLimit = 5000000 } },
  },
}
