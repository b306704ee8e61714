-- What every slot machine says in passing rises clear of its words, its panels and its buttons at each shape:
-- a spin that the server refuses, after a spin whose show may still be on; and at one machine, a bet that the
-- chips do not cover, which opens the shop, and a room that refuses the player.
local steps = require "app.steps"

local SHAPES = { { 1024, 768 }, { 1334, 750 }, { 1600, 720 } }
local SPIN = "Bottom/Controls/Spin/SpinButton"
-- Each machine's window and the script on it.
local WINDOWS = { SlotoGame = "SlotoWindow", Sloto13Game = "SlotoWindow", NLSlotoGame = "NLSlotoWindow",
  OLSlotoGame = "OLSlotoWindow", ELMSlotoGame = "ELMSlotoWindow", CSDSlotoWindow = "CsdSlotoWindow",
  SHZWindow = "ShzWindow", FszWindow = "FszWindow" }

local function idle()
  for window, script in pairs(WINDOWS) do
    local open = find(window)
    if open then return open:GetComponent(script):Idle() end
  end
end

local function ready()
  wait_until(function() return idle() and touchable(SPIN) end, "the machine at rest", 30)
end

-- The control that lays the next refusal of a machine's address.
local function refusals(tile) return tile.mode == "Slots" and sandbox.slots_refuse or sandbox.olslots_refuse end

local function at_each_shape(raise, words, after)
  for _, shape in ipairs(SHAPES) do
    screen(shape[1], shape[2])
    wait(0.5)
    raise()
    toast_covers_nothing(words)
    if after then after() end
  end
  screen(1334, 750)
end

sandbox.slots_house { quiet = true }
sandbox.olslots_house { quiet = true }
sign_in_as_guest()
local machines = {}
for _, tile in ipairs(steps.tables()) do
  if tile.mode == "Slots" or tile.mode == "OneLineSlots" then machines[#machines + 1] = tile end
end
expect(#machines, 13)
for _, tile in ipairs(machines) do
  steps.enter_game(tile)
  wait(1.5)
  steps.dismiss_windows()
  ready()
  tap(SPIN)
  wait(1)
  at_each_shape(function()
    ready()
    refusals(tile) { spin = 10321 }
    tap(SPIN)
  end, "That spin could not be played.")
  steps.leave_game()
end

-- Too few chips: the shop opens over the machine, and the toast stands under its frame.
steps.enter_game(machines[1])
wait(1.5)
steps.dismiss_windows()
sandbox.account { chips = 0 }
in_client "Hall.PublicProxy.sendShortDataReq()"
wait(1)
at_each_shape(function()
  ready()
  tap(SPIN)
  wait_for("Recharge/Close", 5)
end, "Not enough chips. Please top up.", function()
  tap "Recharge/Close"
  wait_for_gone("Recharge/Close", 5)
end)
sandbox.account { chips = 100000 * 1000 }
steps.leave_game()

-- A room that refuses the player says so over the machine before it leads the player back.
refusals(machines[1]) { enter = true }
enter_tile(machines[1])
toast_covers_nothing "could not join the room"
wait_for_scene "Lobby_Scene"
