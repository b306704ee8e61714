-- Hundred Birds in English on a 4:3 tablet: a small and a big catch while "You are here" shows.
local steps = require "games.fishing.bncf.steps"
steps.tips_beside_you_are_here(steps.SPARROW, steps.SEA_EAGLE, 1024, 768, "bncf/seat-tips-4x3-en")
