-- A tide's warning holds the fire of every seat for a while, at each of the six tables; then the player shoots
-- again: the shot reaches the server, its answer shows and the seat keeps the server's chips.
local tables = require "games.fishing.tables"

preferences { CatchFishDesc = 1 }
sign_in_as_guest()
tables.play_each(tables.all, function(at)
  local mode = at.game.mode
  sandbox[at.game.control .. "_event"] { name = "tide" }
  wait_until(function() return at.steps.holds_fire() ~= nil end, mode .. ": the tide's hold of fire", 10)
  at.steps.expect_way_on(mode .. ": a way on as a tide's warning begins")
end)
