-- What the JinChan journeys share.
local steps = require "games.fishing.steps" { window = "JinChanWindow", control = "jinchan" }

steps.GOLDFISH, steps.PUFFER, steps.KOI, steps.GROUPER = 0, 8, 12, 14
steps.TOAD, steps.DRAGON = 25, 26
steps.QUIT = "MSGID_CATCHFISH_QUIT_ROOM_REQ"

function steps.sit_down(room)
  sign_in_as_guest()
  enter_game("JinChan", room)
  wait_for "JinChanWindow/Seat0/JinChanCannon"
  wait(0.3)
end

-- A boss on a slow curve across the sea. Gives its gid.
function steps.boss(id, y)
  return sandbox.jinchan_spawn { id = id, from = { 300, y }, via = { { 600, y + 40 }, { 900, y - 40 } },
                                 to = { 1600, y }, speed = 12 }
end

return steps
