require "lobby.mainpage.listing" {
  id = 1008, mode = "CowBoy", bundle = "cowboyres",
  title = { "Texas Cowboy", "德州牛仔" }, figure = "cowboy-hat-face", theme = "copper",
  rooms = {
    { id = 50801, type = "COWBOY_COMMON", figure = "cowboy-hat-face", chips = 10,
      columns = { szChipsIconID = "10;50;100;500;1000", iRoomLimit = 5000000 } },
  },
}
