-- What the horse race's journeys share.
local arcade = require "games.arcade.steps"
local steps = {}

steps.ROOM = 38001

steps.grouped = arcade.grouped
steps.shots_at_other_shapes = arcade.shots_at_other_shapes

-- Signs in with `chips` whole chips and enters the race from its tile; in a room of the type given the
-- countdown behaves as there ("HorseRacing_Common", the tile's room, by default).
function steps.enter(chips, roomType)
  sign_in_as_guest()
  sandbox.account { chips = chips * 1000 }
  in_client "Hall.PublicProxy.sendShortDataReq()"
  wait(0.5)
  steps.enter_race(roomType)
  wait_until(function() return text "AllScoreText" == steps.grouped(chips * 1000) end, "the chips", 10)
end

-- From the lobby into the race, by its tile.
function steps.enter_race(roomType)
  enter_game "HorseRacing"
  expect(wait_for_sent "MSGID_HORSE_JOIN_ROOM", { iRoomTypeId = steps.ROOM })
  expect(scene(), "Game_HorseRacking")
  expect(in_client "return Hall.GlobalVariable.current_roomType", "HorseRacing_Common")
  if roomType then in_client(("Hall.GlobalVariable.current_roomType = %q"):format(roomType)) end
  wait_for_sent "MSGID_HORSE_GET_ROOM_DATA"
end

function steps.area(k, part) return "Details/" .. k .. (part and ("/" .. part) or "") end

-- The seconds the countdown shows, or nil while it is hidden.
function steps.seconds_left()
  return shown "MidPanel/TimeTxt" and text "MidPanel/TimeTxt/Time" or nil
end

function steps.wait_for_seconds_left(seconds)
  wait_until(function() return steps.seconds_left() == tostring(seconds) end, "the countdown at " .. seconds, 40)
end

-- Waits until betting is open on the board with more than its last seconds to go, and the last round's board
-- has slid out.
function steps.wait_for_betting(seconds)
  wait_until(function()
    return not shown "RacetrackPanel" and (tonumber(steps.seconds_left() or "0") or 0) >= 5
  end, "betting", seconds or 60)
  wait(1.1)
end

function steps.stake(k, times)
  for _ = 1, times or 1 do
    local before = #sent "MSGID_HORSE_OWN_BET"
    tap(steps.area(k))
    wait_until(function() return #sent "MSGID_HORSE_OWN_BET" > before end, "the stake on " .. k, 3)
  end
end

-- Taps the chip until it shows `value`.
function steps.chip(value)
  for _ = 1, 6 do
    if text "CurChipText" == tostring(value) then return end
    tap "TabChipButton"
  end
  expect(text "CurChipText", tostring(value))
end

function steps.wait_for_toast(words)
  wait_until(function() return shown("=" .. words) end, "the toast " .. words, 3)
end

-- Waits for the race to start and for its first horse home.
function steps.wait_for_finish()
  wait_until(function() return shown "RacetrackPanel" end, "the race", 40)
  wait_until(function() return text "ResultTxt" ~= "" end, "the first horse home", 40)
end

-- Waits until the board is back after the race.
function steps.wait_for_board()
  wait_until(function() return not shown "RacetrackPanel" end, "the board after the race", 10)
end

function steps.expect_chips_of_the_sandbox()
  wait_until(function() return text "AllScoreText" == steps.grouped(sandbox.account {}.chips) end,
             "the sandbox's chips on the board", 5)
end

-- Two stakes of 50 on one pair are 100 on the board and on the plate of the own stakes, once.
function steps.stake_100()
  steps.chip(50)
  steps.stake(3, 2)
  wait_until(function() return text(steps.area(3, "AllArea")) == "100" end, "the stakes", 5)
  frames(10)
  expect(text(steps.area(3, "AllArea")), "100")
  expect(text "CurBetText", "100")
  steps.expect_chips_of_the_sandbox()
end

return steps
