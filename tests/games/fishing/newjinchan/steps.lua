-- What the NewJinChan journeys share.
local steps = require "games.fishing.steps" { window = "NewJinChanWindow", control = "newjinchan", mode = "NewJinChan",
                                              cannon = "NewJinChanCannon" }

steps.MOONLET, steps.GLOWFIN, steps.POND_KOI, steps.MOON_CARP, steps.GOLDEN_CARP = 0, 1, 6, 18, 30
steps.GOLDEN_TOAD, steps.MOON_DRAGON = 37, 38
steps.QUIT = "MSGID_CATCHFISH_QUIT_ROOM_REQ"

-- Into the sea as the lobby would take a player, at that server seat.
function steps.sit_at(seat)
  local port = sandbox.newjinchan { calm = true, luck = 0, seat = seat }.port
  in_client "Hall.GlobalVariable.current_roomID = 670001"
  enter_skeleton("Game_NewJinChan", { "newjinchangameres" }, port)
  wait_for "NewJinChanWindow/Seat*/NewJinChanCannon"
  -- The sea that the join brings sweeps in behind its wave.
  wait(6)
end

return steps
