-- The day's tasks of play move on with the rounds played at the tables: two spins, one lost and one won, are two
-- rounds more of "Play 30 rounds of any game".
local slots = require "games.slots.steps"
local app = require "app.steps"
local grid = slots.grid

sandbox.slots_house { quiet = true }
slots.sit_down(slots.FRUIT)
sandbox.slots { room = "SLOTO_FRUIT", grid = grid({ 1, 2, 3, 4, 5 }, { 6, 7, 8, 9, 1 }, { 2, 3, 4, 5, 6 }) }
slots.spin()
slots.wait_for_idle()
sandbox.slots { room = "SLOTO_FRUIT", grid = grid({ 1, 3, 4, 5, 6 }, { 2, 2, 2, 9, 8 }, { 3, 4, 5, 6, 7 }) }
slots.spin()
slots.wait_for_idle()
app.leave_game()

tap "MainPage/Tasks"
wait_for_text("Task/Task3/Name", "Play 30 rounds of any game")
expect(text "Task/Task3/Progress", "14/30")
tap "Task/Close"
wait_for_gone "Task/Task1"
