-- What the SeaKing journeys share.
local steps = require "games.fishing.steps" { window = "SeaKingWindow", control = "seaking", mode = "SeaKing",
                                              cannon = "SeaKingCannon" }

steps.CLOWNFISH, steps.PUFFER, steps.GROUPER, steps.TURTLE, steps.SHARK = 2, 8, 10, 11, 25
steps.GIANT, steps.KING_CRAB, steps.SEA_DRAGON, steps.JELLY = 24, 28, 30, 33

function steps.sit_down(room, seat)
  sign_in_as_guest()
  enter_game("SeaKing", room)
  wait_for("SeaKingWindow/Seat" .. (seat or 0) .. "/SeaKingCannon")
  wait(0.3)
end

-- Points a lent gun where the pointer is held.
function steps.aim(x, y)
  press_at(x, y)
  frames(3)
  release()
end

function steps.near(value, wanted, what)
  assert(math.abs(value - wanted) < 0.01, ("%s is %s, not about %s"):format(what, value, wanted))
end

-- A special request's muzzle, which it names as both its points.
function steps.expect_muzzle(request, x, y)
  for member, wanted in pairs { gunPosX = x, gunPosY = y, bulletPointX = x, bulletPointY = y } do
    steps.near(request[member], wanted, member)
  end
end

return steps
