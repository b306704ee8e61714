-- Moon Toad Lagoon at every shape of screen: what each seat's catches show lies on no other seat, with the
-- bottom middle seat taken too, so that the rows of coins of three seats side by side jump at once.
local steps = require "games.fishing.newjinchan.steps"
steps.catches_keep_clear_at_every_shape(steps.MOONLET, steps.MOON_CARP, { 5 })
