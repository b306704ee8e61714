-- At every card table of the hall, on arrival and back after each way of leaving it with a stake or a deal under
-- way (a cut, the stake's request lost and a cut, the background, every message told twice): the player can act
-- and leave, on the server's chips.
local way_on = require "app.way_on"

way_on.visit(way_on.of "cards")
