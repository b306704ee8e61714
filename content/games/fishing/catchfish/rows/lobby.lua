-- A room's sign is one character and then the price of a shot at level 1, in thousandths of a chip.
local function room(number, figure, chips, rate)
  return { id = 60000 + number, type = "CATCHFISH_" .. number, figure = figure, chips = chips,
           columns = { szRoomSign = "x" .. rate, iSeatNums = 4 } }
end

require "lobby.mainpage.listing" {
  id = 1005, mode = "CatchFish", bundle = "catchfishres",
  title = { "Fishing", "欢乐捕鱼" }, figure = "tropical-fish", theme = "ocean",
  rooms = { room(1, "tropical-fish", 10, 100), room(2, "blowfish", 100, 500), room(3, "octopus", 500, 1000),
            room(4, "shark", 2000, 10000), room(5, "dragon", 10000, 20000) },
}
