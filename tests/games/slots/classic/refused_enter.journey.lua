-- A machine that turns the player away: no more asking, the server's text, a total bet of nothing, and back to
-- the lobby. At Marsh Heroes too, after a machine whose room did offer its bets.
local steps = require "games.slots.steps"

local function refused_at(room, at)
  sandbox.slots_refuse { enter = true }
  steps.tap_room_tile(room)
  if shown "MainPage/Games/Download" then
    wait_for_gone("MainPage/Games/Download", 30)
    steps.tap_room_tile(room)
  end
  wait_until(function() return scene() == at end, "the slot scene", 30)
  steps.wait_for_toast("You could not join the room.", 10)
end

local function total_bet() return text(steps.WINDOW .. "/Bottom/Controls/Bet/Total") end
-- Whether the spin button and the bet's buttons take a press.
local function playable()
  local controls = steps.WINDOW .. "/Bottom/Controls/"
  return { spin = field(controls .. "Spin/SpinButton", "Button", "interactable"),
           bet = field(controls .. "Bet/Add", "Button", "interactable") }
end

sign_in_as_guest()
refused_at(steps.FRUIT, steps.SCENE)
expect(total_bet(), "0")
expect(playable(), { spin = false, bet = false })
shot "slots/refused-enter"
wait_until(function() return scene() == "Lobby_Scene" end, "the way back to the lobby", 10)
local asked = #sent(steps.ENTER)
expect(asked, 1)
wait(7)
expect(#sent(steps.ENTER), asked)

steps.enter(steps.FRUIT)
expect(total_bet() ~= "0", true)
tap(steps.WINDOW .. "/Top/Back")
wait_for_scene "Lobby_Scene"
steps.use(steps.SHZ)
refused_at(steps.SHZ.room, steps.SHZ.scene)
expect(total_bet(), "0")
expect(playable(), { spin = false, bet = false })
shot "slots/shz-refused-enter"
wait_until(function() return scene() == "Lobby_Scene" end, "the way back to the lobby", 10)
