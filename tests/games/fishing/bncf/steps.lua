-- What the Bncf journeys share.
local steps = require "games.fishing.steps" { window = "BncfWindow", control = "bncf", mode = "Bncf",
                                              cannon = "BncfCannon" }

steps.SPARROW, steps.FINCH, steps.EGRET, steps.SEA_EAGLE, steps.FIREBIRD = 0, 1, 17, 20, 25
steps.RED_FLAME, steps.PHOENIX, steps.AUSPICIOUS = 30, 31, 38
steps.ROC, steps.DRAGON = 35, 37
steps.QUIT = "MSGID_CATCHFISH_QUIT_ROOM_REQ"

return steps
