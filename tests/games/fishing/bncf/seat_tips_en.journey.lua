-- Hundred Birds in English on a 4:3 tablet: a small and a big catch while "You are here" shows; then
-- two big catches while a small one's prompt shows.
local steps = require "games.fishing.bncf.steps"
steps.tips_beside_you_are_here(steps.SPARROW, steps.SEA_EAGLE, 1024, 768, "bncf/seat-tips-4x3-en")
steps.prompt_over_big_tips "bncf/prompt-over-tips-4x3-en"
