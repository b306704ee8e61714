-- What the JinChan journeys share.
local steps = require "games.fishing.steps" { window = "JinChanWindow", control = "jinchan", mode = "JinChan",
                                              cannon = "JinChanCannon" }

steps.GOLDFISH, steps.PUFFER, steps.KOI, steps.GROUPER = 0, 8, 12, 14
steps.TOAD, steps.DRAGON = 25, 26
steps.QUIT = "MSGID_CATCHFISH_QUIT_ROOM_REQ"

return steps
