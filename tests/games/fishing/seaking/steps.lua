-- What the SeaKing journeys share.
local steps = require "games.fishing.steps" { window = "SeaKingWindow", control = "seaking" }

steps.CLOWNFISH, steps.PUFFER, steps.GROUPER, steps.TURTLE, steps.SHARK = 2, 8, 10, 11, 25
steps.GIANT, steps.KING_CRAB, steps.SEA_DRAGON, steps.JELLY = 24, 28, 30, 33

function steps.sit_down(room, seat)
  sign_in_as_guest()
  enter_game("SeaKing", room)
  wait_for("SeaKingWindow/Seat" .. (seat or 0) .. "/SeaKingCannon")
  wait(0.3)
end

return steps
