-- Hundred Birds in Chinese on a 20:9 phone: a small and a big catch while "You are here" shows.
language(40)
local steps = require "games.fishing.bncf.steps"
steps.tips_beside_you_are_here(steps.SPARROW, steps.SEA_EAGLE, 1600, 720, "bncf/seat-tips-20x9-zh")
