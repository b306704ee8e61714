-- Every banker table back in the pay-out after a cut, at a 4:3 tablet, a 16:9 phone and a 20:9 phone: the line
-- that says what the player's stakes did names all of them, and lies on none of the table's figures.
local banker = require "games.cards.banker.steps"
for _, name in ipairs { "niuniu", "red_black", "dragon_tiger", "cowboy" } do banker.payout_lines(banker.TABLES[name]) end
