-- What the CatchBird journeys share.
local steps = require "games.fishing.steps" { window = "CatchBirdWindow", control = "catchbird", mode = "CatchBird",
                                              cannon = "CatchBirdCannon" }

steps.OWL, steps.SPARROW, steps.SEAGULL, steps.DOVE, steps.TOUCAN, steps.EAGLE = 0, 2, 6, 9, 13, 18
steps.GOLDEN_EAGLE, steps.THUNDERBIRD, steps.DRAGON = 20, 25, 26
steps.QUIT = "MSGID_CATCHFISH_QUIT_ROOM_REQ"

return steps
