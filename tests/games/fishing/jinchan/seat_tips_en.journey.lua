-- Golden Toad in English on a 4:3 tablet: a small and a big catch while "You are here" shows.
local steps = require "games.fishing.jinchan.steps"
steps.tips_beside_you_are_here(steps.GOLDFISH, steps.GROUPER, 1024, 768, "jinchan/seat-tips-4x3-en")
