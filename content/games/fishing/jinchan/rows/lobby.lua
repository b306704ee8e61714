-- A room's sign is one character and then the price of a shot at level 1, in thousandths of a chip.
local function room(id, figure, chips, rate, level)
  return { id = id, type = "JINCHAN_" .. id, figure = figure, chips = chips, level = level,
           columns = { szRoomSign = "x" .. rate, iSeatNums = 4 } }
end

require "lobby.mainpage.listing" {
  id = 1041, mode = "JinChan", bundle = "jinchangameres",
  title = { "Golden Toad", "金蟾" }, figure = "frog", theme = "amber",
  rooms = { room(100012, "frog", 10, 100), room(100013, "coin", 100, 500), room(100014, "money-bag", 500, 1000, 2) },
}
