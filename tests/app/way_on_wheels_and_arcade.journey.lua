-- At every wheel and arcade machine of the hall, on arrival and back after each way of leaving it with a stake
-- or a start under way (a cut, its request lost and a cut, the background, every message told twice): the
-- player can act and leave, on the server's chips.
local way_on = require "app.way_on"

way_on.visit(way_on.of "wheels_and_arcade")
