-- Fishing at every shape of screen: what each seat's catches show lies on no other seat.
local steps = require "games.fishing.catchfish.steps"
preferences { CatchFishDesc = 1 }
steps.catches_keep_clear_at_every_shape(steps.CLOWNFISH, steps.TURTLE)
