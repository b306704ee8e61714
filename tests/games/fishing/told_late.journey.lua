-- A shot's answer told after those of the shots fired after it, at each of the six tables: each answer names
-- the balance after its own shot, so the later shots' balance stays on the seat, the server's, and the player
-- plays on.
local tables = require "games.fishing.tables"

local SHOTS = 3

preferences { CatchFishDesc = 1 }
sign_in_as_guest()
tables.play_each(tables.all, function(at)
  local mode, steps = at.game.mode, at.steps
  local answered, shots = told(steps.FIRE_RES), #sent(steps.FIRE)
  -- Held until the later answers have gone: the calm sea sends nothing else meanwhile.
  hold_next(mode, steps.FIRE_RES, 2, { answers = steps.FIRE })
  -- At a fish that barely moves, so that the shots land: a shot on the empty sea bounces on and keeps the
  -- player at the table.
  steps.place(at.small, 640, 420)
  for _ = 1, SHOTS do steps.shoot(640, 420) end
  wait_until(function() return #sent(steps.FIRE) >= shots + SHOTS end, mode .. ": the shots sent", 3)
  wait_until(function() return told(steps.FIRE_RES) >= answered + SHOTS end, mode .. ": the answers told", 6)
  wait_for_gone("Bullets/Bullets_*_0", 6)
  steps.expect_chips_of_the_sandbox()
  steps.expect_way_on(mode .. ": a shot's answer told after the later ones")
end)
