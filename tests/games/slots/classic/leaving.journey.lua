-- Leaving the fruit machine in the middle of a spin: the way out is taken at once, the spin is settled, and
-- the lobby says what it brought, and which free spins wait at the machine, with the chips on its page those
-- of the wallet. Leaving an idle machine says nothing.
local steps = require "games.slots.steps"
local grid = steps.grid
local LOSE = grid({ 1, 2, 3, 4, 5 }, { 6, 7, 8, 9, 1 }, { 2, 3, 4, 5, 6 })
local BELLS = grid({ 1, 3, 4, 5, 6 }, { 2, 2, 2, 9, 8 }, { 3, 4, 5, 6, 7 })

local function leave_mid_spin(outcome, words, lost)
  steps.enter(steps.FRUIT)
  sandbox.slots { room = "SLOTO_FRUIT", grid = outcome }
  if lost then sandbox.slots_refuse { lose_reply = true } end
  local spins = #sent(steps.SPIN)
  tap(steps.WINDOW .. "/Bottom/Controls/Spin/SpinButton")
  wait_until(function() return #sent(steps.SPIN) > spins end, "the spin sent")
  wait(0.3)
  expect(steps.machine():Idle(), false)
  tap(steps.WINDOW .. "/Top/Back")
  wait_until(function() return scene() == "Lobby_Scene" end, "the lobby")
  steps.wait_for_toast(words)
  wait_for_text("MainPage/Chips/Value", steps.shown_chips(steps.chips_of_the_sandbox()))
end

sandbox.slots_house { quiet = true }
sign_in_as_guest()
local before = steps.chips_of_the_sandbox()
leave_mid_spin(BELLS, "Your last spin won 9.00; it is in your chips.")
expect(steps.chips_of_the_sandbox(), before - 3000 + 9000)
shot "slots/left-mid-spin"
-- The lobby's first frames may be long ones; they take no more of the word's time than short ones would.
for _ = 1, 12 do driver.step(1 / 3) end
expect(text "OperaAlert/Label", "Your last spin won 9.00; it is in your chips.")
wait_for_gone "OperaAlert"
leave_mid_spin(LOSE, "Your last spin won nothing.")
expect(steps.chips_of_the_sandbox(), before - 6000 + 9000)
leave_mid_spin(LOSE, "Your last spin was settled after you left; your chips show what it brought.", true)

-- Three scatters bring ten free spins, which the machine keeps for the player's return.
steps.enter(steps.FRUIT)
sandbox.slots { room = "SLOTO_FRUIT", grid = grid({ 1, 3, 4, 5, 6 }, { 7, 8, 9, 1, 2 }, { 10, 10, 10, 5, 6 }) }
for _ = 1, 10 do sandbox.slots { room = "SLOTO_FRUIT", grid = LOSE } end
steps.spin()
wait(0.3)
tap(steps.WINDOW .. "/Top/Back")
wait_until(function() return scene() == "Lobby_Scene" end, "the lobby")
wait_for_text_containing("OperaAlert/Label", "Your 10 free spins wait for you at this machine.")
steps.tap_room_tile(steps.FRUIT)
wait_until(function() return scene() == steps.SCENE end, "the slot scene")
wait_for(steps.WINDOW .. "/Bottom/Controls/Spin/Free", 20)
shot "slots/back-to-free-spins"
tap(steps.WINDOW .. "/Bottom/Controls/Spin/Free")
wait_until(function() return #sent(steps.SPIN) >= 14 end, "the free spins played", 120)
steps.wait_for_idle(30)

-- From an idle machine the lobby has nothing to tell.
tap(steps.WINDOW .. "/Top/Back")
wait_until(function() return scene() == "Lobby_Scene" end, "the lobby")
wait(1)
expect(shown "OperaAlert", false)
