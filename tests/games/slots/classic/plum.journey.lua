-- The plum garden machine: a winning line of fans shows its reward scroll; the pay table's five pages, in
-- English; and the machine on a wide phone.
local steps = require "games.slots.steps"
local grid = steps.grid
local W = steps.WINDOW

steps.sit_down(steps.PLUM)
shot "slots/plum-ready"
sandbox.slots { room = "SLOTO_JPM", grid = grid({ 1, 3, 4, 5, 6 }, { 2, 2, 2, 2, 8 }, { 3, 4, 5, 6, 7 }) }
steps.spin()
steps.wait_past_level_up(W .. "/Machine/Show/Reward", 15)
wait(0.6)
shot "slots/plum-reward"
expect(shown(W .. "/Machine/Show/WinNum"), true)
steps.wait_for_idle(15)
wait_for_text(steps.CHIPS, steps.shown_chips(steps.chips_of_the_sandbox()))

local function pages(name)
  -- See the pages of the pay table, one after the other.
  tap(W .. "/Bottom/Controls/PayTable")
  wait_for(W .. "/PayTable/Close")
  wait(0.6)
  for page = 1, 5 do
    shot(("slots/%s-pays-%d"):format(name, page))
    if page < 5 then
      tap(W .. "/PayTable/Right")
      wait(0.6)
    end
  end
  tap(W .. "/PayTable/Close")
  wait_for_gone(W .. "/PayTable/Close", 3)
end
pages "plum"

screen(1600, 720)
wait(0.5)
shot "slots/plum-20x9"
tap(W .. "/Top/Back")
wait_until(function() return scene() == "Lobby_Scene" end, "the lobby")
