-- Golden Toad in Chinese on a 20:9 phone: a small and a big catch while "You are here" shows.
language(40)
local steps = require "games.fishing.jinchan.steps"
steps.tips_beside_you_are_here(steps.GOLDFISH, steps.GROUPER, 1600, 720, "jinchan/seat-tips-20x9-zh")
