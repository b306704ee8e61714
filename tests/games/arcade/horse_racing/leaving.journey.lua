-- Leaving while the race runs: the track shows a way out that says what becomes of the stakes, the server has
-- settled them already, and the lobby says what the race brought, with the wallet's chips on its page. A race
-- left without stakes in it says nothing.
local steps = require "games.arcade.horse_racing.steps"
local LEAVE = "RacetrackPanel/ExitButton"

-- Until the track has slid in and its horses run.
local function wait_for_race(seconds)
  wait_until(function() return shown "RacetrackPanel" and touchable(LEAVE) end, "the way out of the race", seconds or 40)
  wait(1.2)
end

local function leave(words)
  wait_for_race()
  tap(LEAVE)
  wait_for_scene "Lobby_Scene"
  if words then
    wait_until(function() return shown("=" .. words) end, "the toast " .. words, 10)
  else
    wait(1)
    expect(shown "OperaAlert", false)
  end
  local chips = sandbox.account {}.chips
  wait_for_text("MainPage/Chips/Value", ("%s.%02d"):format(steps.grouped(chips), chips % 1000 // 10))
end

-- 50 on "1-5" (area 4, ten times) wins 500.
steps.enter(600)
steps.wait_for_betting()
steps.chip(50)
steps.stake(4)
sandbox.horse { pair = 4 }
wait_for_race()
expect(shown(LEAVE .. "/LeaveNote"), true)
expect_apart("RacetrackPanel", "ExitButton/LeaveNote", "ResultTxt")
shot "horse/leave-mid-race"
leave "Your last round won 500.00; it is in your chips."
expect(sandbox.account {}.chips, (600 - 50 + 500) * 1000)

-- 50 on a pair that does not come home first: nothing. Back in the room, the race left is still on: the bets wait
-- for the next round.
steps.enter_race()
steps.wait_for_seconds_left(19)
wait(1.1)
steps.chip(50)
steps.stake(4)
sandbox.horse { pair = 7 }
leave "Your last round won nothing."
expect(sandbox.account {}.chips, (1050 - 50) * 1000)

-- No stakes in the race: no note, no word.
steps.enter_race()
wait_for_race(60)
expect(shown(LEAVE .. "/LeaveNote"), false)
leave()
