require "lobby.mainpage.listing" {
  id = 1001, mode = "Baccarat", bundle = "baccaratres",
  title = { "Baccarat", "百家乐" }, figure = "diamond-suit", theme = "emerald",
  rooms = {
    { id = 10101, type = "BJL_COMMON", figure = "diamond-suit", chips = 10,
      columns = { szChipsIconID = "1;10;50;100", iRoomLimit = 5000000, iSeatNums = 8, szLimitSign = "ico_limit_1" } },
    { id = 10102, type = "BJL_VIST", figure = "crown", chips = 1000, level = 2,
      columns = { szChipsIconID = "10;50;100;500", iRoomLimit = 50000000, iSeatNums = 8, szLimitSign = "ico_limit_2" } },
  },
}
