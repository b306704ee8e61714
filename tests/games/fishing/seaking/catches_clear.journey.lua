-- Sea King at every shape of screen: what each seat's catches show lies on no other seat.
local steps = require "games.fishing.seaking.steps"
steps.catches_keep_clear_at_every_shape(steps.CLOWNFISH, steps.TURTLE)
