-- What the NewJinChan journeys share.
local steps = require "games.fishing.steps" { window = "NewJinChanWindow", control = "newjinchan", mode = "NewJinChan",
                                              cannon = "NewJinChanCannon" }

steps.MOONLET, steps.GLOWFIN, steps.POND_KOI, steps.MOON_CARP, steps.GOLDEN_CARP = 0, 1, 6, 18, 30
steps.GOLDEN_TOAD, steps.MOON_DRAGON = 37, 38
steps.QUIT = "MSGID_CATCHFISH_QUIT_ROOM_REQ"

-- From the lobby into the room (the first by default), at that server seat, once the sea that the join
-- brings has swept in behind its wave. Gives the seat on which the player is shown.
function steps.sit_at(seat, room)
  sandbox.newjinchan { calm = true, luck = 0, seat = seat or 0 }
  enter_game("NewJinChan", room)
  local shown = (seat or 0) >= 1 and (seat or 0) <= 3 and (seat + 3) % 6 or (seat or 0)
  wait_for("NewJinChanWindow/Seat" .. shown .. "/NewJinChanCannon")
  wait(6)
  return shown
end

return steps
