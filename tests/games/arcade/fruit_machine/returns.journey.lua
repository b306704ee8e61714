-- The fruit machine after a cut and after 3 s in the background, while the lamps run, during the guess, and
-- in automatic play (while the lamps run, while a win's offer counts down to its collect, and as a start goes
-- out that the cut loses): the machine comes to rest on the server's chips, with nothing of the spin left,
-- automatic play goes on with the spins it had left, and the next spin plays.
local steps = require "games.arcade.fruit_machine.steps"
local arcade = require "games.arcade.steps"
local JOIN = "MSGID_FRUIT_JOIN_ROOM"
local START = "MSGID_FRUIT_GAME_START"

steps.enter(20000)
for _, phase in ipairs { "lamps", "guess", "auto", "auto offer", "auto start" } do
  -- A start lost with the connection: the background leaves the machine connected.
  for _, way in ipairs(phase == "auto start" and { "cut" } or { "cut", "background" }) do
    local why = ("left by %s during the %s"):format(way, phase)
    local auto = phase:find("auto", 1, true) ~= nil
    steps.stake(0)
    if auto then
      -- A miss, then (for the offer) the small BAR, whose win is collected by itself after 5 s.
      sandbox.sgju { lamps = { phase == "auto" and 9 or 5 }, prize = 0 }
      sandbox.sgju { lamps = { 9 }, prize = 0 }
      hold("SgjUWindow/Start", 1)
      wait(0.6)
      tap "AutoPanel/Auto100"
    else
      sandbox.sgju { lamps = { 5 }, prize = 0 }
      tap "SgjUWindow/Start"
    end
    if phase == "lamps" or phase == "auto" then
      wait_until(function() return steps.field "isGaming" end, why, 10)
    elseif phase == "guess" then
      wait_for("ComparePanel/Btn/Big", 45)
    elseif phase == "auto offer" then
      wait_for("ComparePanel/Clock", 45)
    else
      wait_until(function() return steps.field "isGaming" end, why, 10)
      local starts = #sent(START)
      drop_next(START, 1)
      wait_until(function() return #sent(START) > starts end, why .. ": the next automatic start", 10)
    end
    arcade.leave_and_return("Sgju", JOIN, way, why, true)
    if auto then
      -- Automatic play goes on: two more spins start by themselves, and its stop button stays.
      local starts = #sent(START)
      wait_until(function() return #sent(START) >= starts + 2 end, why .. ": automatic play goes on", 60)
      wait_until(function() return shown "SgjUWindow/Stop" end, why .. ": the stop button", 10)
      tap "SgjUWindow/Stop"
    end
    wait_until(function()
      if touchable "SgjUWindow/Collect" then tap "SgjUWindow/Collect" end
      return not steps.field "isGaming" and not shown "ComparePanel" and
             field("SgjUWindow/Start", "Button", "interactable")
    end, why .. ": the machine at rest", 45)
    local starts = #sent(START)
    wait(2)
    expect(#sent(START), starts, why .. ": no spin after the stop")
    steps.expect_chips_of_the_sandbox()
  end
end
local chips = sandbox.account {}.chips
steps.spin({ 9 }, 0)
steps.wait_for_betting()
steps.expect_chips_of_the_sandbox()
expect(sandbox.account {}.chips ~= chips, true)
