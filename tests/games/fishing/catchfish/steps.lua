-- What the CatchFish journeys share.
local steps = require "games.fishing.steps" { window = "CatchFish", control = "catchfish", mode = "CatchFish",
                                              cannon = "CatchFishCannon" }

steps.CLOWNFISH, steps.PUFFER, steps.TURTLE, steps.SHARK = 2, 5, 8, 11

-- As one who has been here before, so that the help stays shut.
function steps.sit_down(room, seat)
  preferences { CatchFishDesc = 1 }
  sign_in_as_guest()
  enter_game("CatchFish", room)
  wait_for("CatchFish/Seat" .. (seat or 0) .. "/CatchFishCannon")
  wait(0.3)
end

return steps
