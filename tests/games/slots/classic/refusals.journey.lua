-- What the fruit machine does when it may not go on: too few chips for the bet (the text and the guide),
-- and a spin the server refuses (idle again, the chips as they were, the auto series ended).
local steps = require "games.slots.steps"
local W = steps.WINDOW

-- The house players sit still, so that their figures are the same in every picture.
sandbox.slots_house { quiet = true }
steps.sit_down(steps.FRUIT)

-- A refused spin in an auto series.
sandbox.slots_refuse { spin = 10321 }
local before = steps.chips_of_the_sandbox()
hold(W .. "/Bottom/Controls/Spin/SpinButton", 0.8)
wait_for(W .. "/Bottom/Controls/Spin/AutoList/Counts/10")
tap(W .. "/Bottom/Controls/Spin/AutoList/Counts/10")
local first = wait_for_sent(steps.SPIN)
steps.wait_for_toast "That spin could not be played."
steps.wait_for_idle(10)
expect(steps.chips_of_the_sandbox(), before)
wait_for_text(steps.CHIPS, steps.shown_chips(before))
wait(1)  -- the auto list ends its slide
shot "slots/fruit-refused-spin"
wait(3)
expect(#sent(steps.SPIN), 1)
-- The next spin asks with the same id.
steps.spin()
expect(sent(steps.SPIN)[2].iSpinID, first.iSpinID)
steps.wait_for_idle(15)

-- Too few chips for thirty lines: after a losing spin what is left does not cover the next.
sandbox.account { chips = 3500 }
sandbox.slots { room = "SLOTO_FRUIT", grid = steps.grid({ 1, 2, 3, 4, 5 }, { 6, 7, 8, 9, 1 }, { 2, 3, 4, 5, 6 }) }
steps.spin()
steps.wait_for_idle(15)
wait_for_text(steps.CHIPS, steps.shown_chips(500))
tap(W .. "/Bottom/Controls/Spin/SpinButton")
steps.wait_for_toast "Not enough chips. Please top up."
wait(0.5)
shot "slots/fruit-too-poor"
expect(#sent(steps.SPIN), 3)
-- The guide offers the shop.
wait_for("Recharge/Close", 5)
tap "Recharge/Close"
wait_for_gone("Recharge/Close", 5)

sandbox.account { chips = 100000000 }
tap(W .. "/Top/Back")
wait_for_scene "Lobby_Scene"

-- A free game's choice that the server answers with nothing, twice in a row: the choice closes and says why,
-- and the machine can be left; its spins, which the room refuses while it owes the choice, are refused with
-- words; and the room entered again offers the choice anew, whose free game then plays.
local returns = require "games.slots.returns"
for _, machine in ipairs(returns.of { "lion", "dragon" }) do
  local why = machine.type .. ", a choice granted nothing twice"
  print(why)
  steps.use(machine)
  steps.enter(machine.room)
  steps.lay(machine, returns.CHOICE[1].outcomes)
  sandbox.slots_choice { nothing = 2 }
  local choice = steps.WINDOW .. "/" .. machine.choose
  steps.spin()
  for _ = 1, 2 do
    steps.wait_past_level_up(choice, 45)
    -- The lion's choice is the player's again at once, the dragon's once its room has answered again.
    wait(3)
    tap(choice)
  end
  steps.wait_for_toast("Your free game could not be started. Enter this machine again to choose it.", 8)
  wait_until(function() return not shown(choice) end, why .. ": the choice closed", 5)
  steps.wait_for_idle(10)
  steps.spin()
  steps.wait_for_toast "That spin could not be played."
  local leaves, obstacle = require("app.steps").can_leave()
  assert(leaves, ("%s: the machine cannot be left: %s"):format(why, describe(obstacle)))
  steps.expect_chips_of_the_server(why)
  tap(steps.WINDOW .. "/Top/Back")
  wait_for_scene "Lobby_Scene"
  steps.enter(machine.room)
  steps.play_out(machine, why)
  steps.expect_chips_of_the_server(why)
  tap(steps.WINDOW .. "/Top/Back")
  wait_for_scene "Lobby_Scene"
end
