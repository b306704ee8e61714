-- A room's sign is one character and then the price of a shot at level 1, in thousandths of a chip. Room 640003
-- prices its levels by the fixed table of advanced rooms instead.
local function room(id, figure, chips, rate, level)
  return { id = id, type = "CATCHBIRD_" .. id, figure = figure, chips = chips, level = level,
           columns = { szRoomSign = "x" .. rate, iSeatNums = 4 } }
end

require "lobby.mainpage.listing" {
  id = 1025, mode = "CatchBird", bundle = "catchbirdres",
  title = { "Catch Bird", "捕鸟" }, figure = "eagle", theme = "teal",
  rooms = { room(640001, "bird", 10, 100), room(640002, "dove", 100, 500), room(640003, "eagle", 1000, 1),
            room(640004, "peacock", 2000, 10000, 2) },
}
