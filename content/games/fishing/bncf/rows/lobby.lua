-- A room's sign is one character and then the price of a shot at level 1, in thousandths of a chip. Room 670003
-- prices its levels by the fixed table of advanced rooms instead.
local function room(id, figure, chips, rate, level)
  return { id = id, type = "BNCF_" .. id, figure = figure, chips = chips, level = level,
           columns = { szRoomSign = "x" .. rate, iSeatNums = 4 } }
end

require "lobby.mainpage.listing" {
  id = 1028, mode = "Bncf", bundle = "bncfgameres",
  title = { "Hundred Birds", "百鸟朝凤" }, figure = "peacock", theme = "rose",
  rooms = { room(670001, "bird", 10, 100), room(670002, "parrot", 100, 500), room(670003, "swan", 1000, 1),
            room(670004, "peacock", 2000, 10000, 2) },
}
