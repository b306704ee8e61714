-- A room's sign is one character and then the price of a shot at level 1, in thousandths of a chip. Room 400004
-- prices its levels by the fixed table of advanced rooms instead.
local function room(id, figure, chips, rate, level)
  return { id = id, type = "SEAKING_" .. id, figure = figure, chips = chips, level = level,
           columns = { szRoomSign = "x" .. rate, iSeatNums = 4 } }
end

require "lobby.mainpage.listing" {
  id = 1015, mode = "SeaKing", bundle = "seakingres",
  title = { "Sea King", "海王捕鱼" }, figure = "crab", theme = "ocean",
  rooms = { room(100002, "crab", 10, 100), room(100003, "octopus", 100, 500), room(100004, "squid", 500, 1000, 2),
            room(100005, "shark", 2000, 10000, 3) },
}

require "lobby.mainpage.listing" {
  id = 1016, mode = "SeaKing_2", bundle = "seakingres",
  title = { "Sea King II", "海王捕鱼2" }, figure = "octopus", theme = "violet",
  rooms = { room(400002, "tropical-fish", 10, 200), room(400003, "squid", 200, 1000),
            room(400004, "crab", 1000, 1), room(400005, "spouting-whale", 5000, 20000, 3) },
}
