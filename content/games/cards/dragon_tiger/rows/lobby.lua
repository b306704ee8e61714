-- The tile's figure: the dragon and the tiger face to face.
local function dragon_and_tiger()
  return {
    svg.figure { "dragon-face", at = { 66, 84 }, size = 122, shadow = { color = "#00000066", blur = 3, y = 3 } },
    svg.figure { "tiger-face", at = { 136, 120 }, size = 116, shadow = { color = "#00000066", blur = 3, y = 3 } } }
end

require "lobby.mainpage.listing" {
  id = 1029, mode = "DragonTiger", bundle = "dragontigerres",
  title = { "Dragon & Tiger", "龙虎斗" }, figure = dragon_and_tiger(), theme = "emerald",
  rooms = {
    { id = 62101, type = "DragonTiger_Common", figure = "dragon-face", chips = 10,
      columns = { szChipsIconID = "1;10;50;100;500", iRoomLimit = 10000000 } },
    { id = 62102, type = "DragonTiger_ADV", figure = "tiger-face", chips = 1000,
      columns = { szChipsIconID = "10;50;100;500;2000", iRoomLimit = 10000000 } },
  },
}
