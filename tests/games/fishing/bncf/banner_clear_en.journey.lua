-- Hundred Birds in English on a 4:3 tablet: a great catch's banner keeps off a small catch's prompt.
local steps = require "games.fishing.bncf.steps"
steps.banner_clear_of_tips(1024, 768, "bncf/banner-clear-4x3-en")
