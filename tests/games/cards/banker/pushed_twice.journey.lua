-- Each banker table with a server that sends each of its own messages twice.
local banker = require "games.cards.banker.steps"
for _, name in ipairs { "dragon_tiger", "red_black", "cowboy", "niuniu" } do banker.pushed_twice(banker.TABLES[name]) end
