-- Hundred Birds in Chinese on a 20:9 phone: a great catch's banner keeps off a small catch's prompt.
language(40)
local steps = require "games.fishing.bncf.steps"
steps.banner_clear_of_tips(1600, 720, "bncf/banner-clear-20x9-zh")
