-- The room's other players: a house player's spin with its win badges, one who leaves and one who sits
-- down; then a spin whose result is lost to a cut connection, sent again with its id once the room has
-- answered, and a return from the background.
local steps = require "games.slots.steps"
local grid = steps.grid
local W = steps.WINDOW

steps.sit_down(steps.FRUIT)
-- A house player wins big: the badges show one after another, and the last fades away.
sandbox.slots { room = "SLOTO_FRUIT", grid = grid({ 1, 1, 1, 1, 1 }, { 1, 1, 1, 1, 1 }, { 1, 1, 1, 1, 1 }), big = true }
sandbox.slots_house { spin = true }
wait_until(function()
  for i = 1, 6 do
    if shown(W .. "/Seats/Seat" .. i .. "/WinAt/Win") then return true end
  end
end, "a house player's badge", 5)
wait(0.3)
shot "slots/fruit-house-win"
wait_until(function()
  for i = 1, 6 do
    if shown(W .. "/Seats/Seat" .. i .. "/WinAt/Win") then return false end
  end
  return true
end, "the badges gone", 8)
-- One leaves and another sits down.
sandbox.slots_house { leave = true }
wait(1)
shot "slots/fruit-seats"

-- A spin whose reply is lost with the connection: once the room has answered again, the spin is asked
-- for again with its id, and its stored result shows.
steps.wait_for_idle(15)
sandbox.slots { room = "SLOTO_FRUIT", grid = grid({ 1, 3, 4, 5, 6 }, { 2, 2, 2, 9, 8 }, { 3, 4, 5, 6, 7 }) }
sandbox.slots_refuse { lose_reply = true }
local request = steps.spin()
wait(0.5)
cut "Slots"
wait_until(function() return #sent(steps.SPIN) >= 2 end, "the spin sent again", 30)
expect(sent(steps.SPIN)[2].iSpinID, request.iSpinID)
steps.wait_past_level_up(W .. "/Machine/Show/TapLayer", 20)
steps.wait_for_idle(15)
wait_for_text(steps.CHIPS, steps.shown_chips(steps.chips_of_the_sandbox()))

-- Back from the background, the room is entered afresh.
local entered = #sent(steps.ENTER)
background(5)
wait_until(function() return #sent(steps.ENTER) > entered end, "the room entered again", 10)
steps.wait_for_idle(15)
wait_for_text(steps.CHIPS, steps.shown_chips(steps.chips_of_the_sandbox()))
