-- A machine that turns the player away: no more asking, the server's text, and back to the lobby.
local steps = require "games.slots.steps"

sign_in_as_guest()
sandbox.slots_refuse { enter = true }
steps.tap_room_tile(steps.FRUIT)
if shown "MainPage/Games/Download" then
  wait_for_gone("MainPage/Games/Download", 30)
  steps.tap_room_tile(steps.FRUIT)
end
wait_until(function() return scene() == "Game_Slots" end, "the slot scene", 30)
steps.wait_for_toast("You could not join the room.", 10)
shot "slots/refused-enter"
wait_until(function() return scene() == "Lobby_Scene" end, "the way back to the lobby", 10)
local asked = #sent(steps.ENTER)
expect(asked, 1)
wait(7)
expect(#sent(steps.ENTER), asked)
