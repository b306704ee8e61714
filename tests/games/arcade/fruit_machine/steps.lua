-- What the fruit machine's journeys share.
local arcade = require "games.arcade.steps"
local steps = {}

local WINDOW = "SgjUWindow"

steps.grouped = arcade.grouped

-- Signs in with `chips` whole chips and enters the room given (the first by default).
function steps.enter(chips, room)
  sign_in_as_guest()
  sandbox.account { chips = chips * 1000 }
  enter_game("Sgju", room)
  wait_for(WINDOW .. "/Machine", 30)
  wait_for_sent "MSGID_FRUIT_GET_ROOM_DATA"
  wait_until(function() return text(WINDOW .. "/Me/Chips") == steps.grouped(chips * 1000) end, "the chips", 10)
end

function steps.window() return find(WINDOW) end

function steps.field(name) return field(WINDOW, "SgjUWindow", name) end

function steps.stake(area, times)
  for _ = 1, times or 1 do tap("Area" .. area .. "/Button") end
end

function steps.expect_chips_of_the_sandbox()
  wait_until(function() return text(WINDOW .. "/Me/Chips") == steps.grouped(sandbox.account {}.chips) end,
             "the sandbox's chips on the machine", 5)
end

function steps.wait_for_toast(words)
  wait_until(function() return shown("=" .. words) end, "the toast " .. words, 3)
end

-- Lays the spin, starts it, and waits until the lamps have stopped.
function steps.spin(lamps, prize)
  if lamps then sandbox.sgju { lamps = lamps, prize = prize or 0 } end
  local before = #sent "MSGID_FRUIT_GAME_START"
  tap(WINDOW .. "/Start")
  wait_until(function() return #sent "MSGID_FRUIT_GAME_START" > before end, "the start", 5)
  steps.wait_for_stop()
end

function steps.wait_for_stop(seconds)
  wait_until(function() return steps.field("isGaming") end, "the spin", 10)
  wait_until(function() return not steps.field("isGaming") end, "the stop", seconds or 45)
end

-- After a spin that missed: the buttons come back.
function steps.wait_for_betting()
  wait_until(function() return field(WINDOW .. "/Start", "Button", "interactable") end, "betting again", 5)
end

-- The small BAR pays 25 and the guess doubles it, once each, on the server's chips.
function steps.win_and_guess()
  local chips = sandbox.account {}.chips
  steps.stake(0)
  steps.spin({ 5 }, 0)
  wait_for "ComparePanel/Btn/Big"
  expect(text "WinBox/Win", "25")
  steps.expect_chips_of_the_sandbox()
  expect(sandbox.account {}.chips, chips + 24 * 1000)
  sandbox.sgju { guess = 9 }
  tap "ComparePanel/Btn/Big/Button"
  wait_for_sent "MSGID_FRUIT_GUESS"
  wait_for_gone("ComparePanel", 10)
  steps.expect_chips_of_the_sandbox()
  expect(sandbox.account {}.chips, chips + 49 * 1000)
  expect(steps.field "isGaming", false)
end

return steps
