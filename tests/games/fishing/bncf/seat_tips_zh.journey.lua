-- Hundred Birds in Chinese on a 20:9 phone: a small and a big catch while "You are here" shows; then
-- two big catches while a small one's prompt shows.
language(40)
local steps = require "games.fishing.bncf.steps"
steps.tips_beside_you_are_here(steps.SPARROW, steps.SEA_EAGLE, 1600, 720, "bncf/seat-tips-20x9-zh")
steps.prompt_over_big_tips "bncf/prompt-over-tips-20x9-zh"
