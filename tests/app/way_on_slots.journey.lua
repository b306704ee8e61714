-- At every slot machine of the hall, and at the table of any game that no other share of this check visits, on
-- arrival and back after each way of leaving it with a spin under way (a cut, the spin's request lost and a cut,
-- the background, every message told twice): the player can act and leave, on the server's chips.
-- shares: 2
local way_on = require "app.way_on"

way_on.visit(way_on.of "rest")
