-- What the SeaKing journeys share. Points are design points: 1334 by 750 from the bottom left.
local steps = {}

steps.FIRE = "MSGID_CATCHFISH_PLAYER_FIRE_REQ"
steps.CLOWNFISH, steps.PUFFER, steps.GROUPER, steps.TURTLE, steps.SHARK = 2, 8, 10, 11, 25
steps.GIANT, steps.KING_CRAB, steps.SEA_DRAGON, steps.JELLY = 24, 28, 30, 33

-- As one who has been here before.
function steps.sit_down(room, seat)
  sign_in_as_guest()
  enter_game("SeaKing", room)
  wait_for("SeaKingWindow/Seat" .. (seat or 0) .. "/SeaKingCannon")
  wait(0.3)
end

-- A fish that barely moves. Gives its path and its id.
function steps.place(id, x, y, tag, control)
  local gid = sandbox[control or "seaking_spawn"] { id = id, tag = tag, from = { x, y }, to = { 1500, y }, speed = 4 }
  local path = "Fishes/*_" .. gid
  wait_for(path .. "/Body")
  return path, gid
end

function steps.shoot(x, y)
  tap_at(x, y)
  wait(0.25)
end

function steps.expect_chips_of_the_sandbox(seat)
  expect(text("SeaKingWindow/Seat" .. (seat or 0) .. "/Player/Chips"), tostring(sandbox.account {}.chips))
end

function steps.wait_for_toast(words)
  wait_until(function() return shown("=" .. words) end, "the toast " .. words, 3)
end

return steps
