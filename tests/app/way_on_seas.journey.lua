-- At every sea of the hall, on arrival and back after each way of leaving it with shots in flight (a cut, a
-- shot's request lost and a cut, the background, every message told twice): the player can shoot and leave, on
-- the server's chips.
local way_on = require "app.way_on"

way_on.visit(way_on.of "seas")
