-- Leaving the fruit machine in the middle of a round: the way out is taken at once, and the lobby says what the
-- round brought, with the chips on its page those of the wallet: a spin that wins, one that loses, and a guess
-- whose answer came before its reveal. Leaving an idle machine says nothing.
local steps = require "games.arcade.fruit_machine.steps"

local function leave(words)
  tap "SgjUWindow/Return"
  wait_for_scene "Lobby_Scene"
  if words then
    wait_until(function() return shown("=" .. words) end, "the toast " .. words, 10)
  else
    wait(1)
    expect(shown "OperaAlert", false)
  end
  local chips = sandbox.account {}.chips
  local whole = tostring(chips // 1000):reverse():gsub("(%d%d%d)", "%1,"):reverse():gsub("^,", "")
  wait_for_text("MainPage/Chips/Value", ("%s.%02d"):format(whole, chips % 1000 // 10))
end

local function enter_again()
  enter_game "Sgju"
  wait_for("SgjUWindow/Machine", 30)
  steps.expect_chips_of_the_sandbox()
end

local function start(lamps)
  sandbox.sgju { lamps = lamps, prize = 0 }
  steps.stake(0)
  tap "SgjUWindow/Start"
  wait_until(function() return steps.field "isGaming" end, "the spin", 5)
end

-- The small BAR pays its stake 25 times.
steps.enter(20000)
start { 5 }
leave "Your last round won 25.00; it is in your chips."
shot "fruit/left-mid-spin"
expect(sandbox.account {}.chips, (20000 - 1 + 25) * 1000)

enter_again()
start { 9 }
leave "Your last round won nothing."
expect(sandbox.account {}.chips, (20024 - 1) * 1000)

-- The guess is answered (big, and 9 is drawn) while its draw still runs: the win doubles.
enter_again()
start { 5 }
wait_for("ComparePanel/Btn/Big", 45)
sandbox.sgju { guess = 9 }
tap "ComparePanel/Btn/Big/Button"
wait_for_sent "MSGID_FRUIT_GUESS"
wait(0.5)
leave "Your last round won 50.00; it is in your chips."
expect(sandbox.account {}.chips, (20023 - 1 + 50) * 1000)

enter_again()
leave()
