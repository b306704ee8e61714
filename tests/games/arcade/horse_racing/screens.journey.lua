-- The board and the course at 20:9 and at 4:3: the course is scaled to the canvas's width when the window is
-- made, and a second visit starts the course where the first did.
local steps = require "games.arcade.horse_racing.steps"

local function race_shots(name)
  steps.wait_for_betting()
  shot("horse/" .. name .. "-board")
  wait_until(function() return shown "RacetrackPanel" end, "the race", 30)
  wait(1.2)
  shot("horse/" .. name .. "-gates")
  steps.wait_for_finish()
  shot("horse/" .. name .. "-finish")
  steps.wait_for_board()
end

screen(1600, 720)
steps.enter(20000)
race_shots "wide"
tap "ExitButton"
wait_for_scene "Lobby_Scene"

screen(1024, 768)
steps.enter_race()
race_shots "narrow"
tap "ExitButton"
wait_for_scene "Lobby_Scene"
