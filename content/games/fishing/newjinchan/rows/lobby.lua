-- A room's sign is one character and then the price of a shot at level 1, in thousandths of a chip. Room 690003
-- prices its levels by the fixed table of advanced rooms instead.
local function room(id, figure, chips, rate, level)
  return { id = id, type = "NEWJINCHAN_" .. id, figure = figure, chips = chips, level = level,
           columns = { szRoomSign = "x" .. rate, iSeatNums = 6 } }
end

require "lobby.mainpage.listing" {
  id = 1030, mode = "NewJinChan", bundle = "newjinchangameres",
  title = { "Moon Toad Lagoon", "新金蟾捕鱼" }, figure = "crescent-moon", theme = "midnight",
  rooms = { room(690001, "lotus", 10, 100), room(690002, "crescent-moon", 100, 500), room(690003, "full-moon", 1000, 1),
            room(690004, "frog", 2000, 10000, 2) },
}
