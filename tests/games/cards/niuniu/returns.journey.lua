-- The table after a cut and after 3 s in the background, at each phase of a round: the server's table.
local banker = require "games.cards.banker.steps"
banker.sweep(banker.TABLES.niuniu)
