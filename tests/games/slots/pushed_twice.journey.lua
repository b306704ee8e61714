-- Slot rooms with a server that sends each of its own messages twice (the others' spins, who comes and goes,
-- the jackpots): each other player sits once, and the own spins end on the server's chips, at a machine of
-- each address.
local steps = require "games.slots.steps"
local grid = steps.grid

local function names_once(window)
  local seen = {}
  for seat = 1, 6 do
    local name = text(window .. "/Seats/Seat" .. seat .. "/Name")
    if name and name ~= "" and shown(window .. "/Seats/Seat" .. seat .. "/Name") then
      expect(seen[name], nil, name .. " sits twice")
      seen[name] = true
    end
  end
end

local function play(server, house)
  push_twice(server)
  sandbox[house] { spin = true }
  sandbox[house] { leave = true }
  wait(3)
  names_once(steps.WINDOW)
  for _ = 1, 3 do
    steps.spin()
    steps.wait_past_level_up(steps.WINDOW .. "/Bottom", 5)
    steps.wait_for_idle(25)
  end
  wait(2)
  names_once(steps.WINDOW)
  expect(in_client "return Hall.AccountUtil.PlayerChips", steps.chips_of_the_sandbox())
  wait_for_text(steps.CHIPS, steps.shown_chips(steps.chips_of_the_sandbox()), 2)
  answer_normally()
end

steps.sit_down(steps.FRUIT)
play("Slots", "slots_house")
tap(steps.WINDOW .. "/Top/Back")
wait_for_scene "Lobby_Scene"

steps.use(steps.ONE_LINE)
steps.enter(steps.ONE_LINE.room)
play("OneLineSlots", "olslots_house")
