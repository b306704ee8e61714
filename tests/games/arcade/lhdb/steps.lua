-- What the gem-drop game's journeys share.
local steps = {}

steps.WINDOW = "LhdbWindow"

-- A board of `side` cells a side and `waiting` rows above it in which no two gems side by side are alike, so
-- that nothing matches; `kinds` puts other gems at keys of the list.
function steps.still(side, waiting, kinds)
  local gems = {}
  for row = 0, side + (waiting or 0) - 1 do
    for column = 0, side - 1 do gems[#gems + 1] = (2 * row + column) % 5 + 1 end
  end
  for key, kind in pairs(kinds or {}) do gems[key + 1] = kind end
  return gems
end

-- A board of four a side whose bottom row of four red gems goes first, after which four green ones meet.
steps.CASCADE = { 5, 5, 5, 5, 1, 2, 3, 1, 2, 3, 1, 2, 4, 4, 2, 3, 4, 4, 1, 2, 3, 1, 3, 1, 2, 3, 2, 3 }

-- Signs in with `chips` whole chips and enters the room given (the first by default).
function steps.enter(chips, room)
  sign_in_as_guest()
  if chips then sandbox.account { chips = chips * 1000 } end
  enter_game("Lhdb", room)
  steps.wait_for_room(chips)
end

function steps.wait_for_room(chips)
  wait_for(steps.WINDOW .. "/BottomView", 30)
  wait_for_sent "MSGID_LHDBR_GET_ROOM_DATA"
  chips = chips or sandbox.account {}.chips // 1000
  wait_until(function() return text "Total/Value" == tostring(chips) end, "the chips", 10)
end

function steps.field(name) return field(steps.WINDOW, "LhdbWindow", name) end

function steps.usable(path) return field(path, "Button", "interactable") end

-- Taps the stepper's button until its value reads `value`.
function steps.set(stepper, value)
  for _ = 1, 6 do
    if text(stepper .. "/Value") == tostring(value) then return end
    local down = tonumber(text(stepper .. "/Value")) > value
    tap(stepper .. (down and "/Down" or "/Up"))
  end
  expect(text(stepper .. "/Value"), tostring(value))
end

-- Starts a round and waits for it to begin.
function steps.start(gems)
  if gems then sandbox.lhdb { gems = gems } end
  local before = #sent "MSGID_LHDBR_GAME_START"
  tap "BottomView/Start"
  wait_until(function() return #sent "MSGID_LHDBR_GAME_START" > before end, "the start", 5)
  wait_until(function() return steps.field "isGaming" end, "the round", 5)
end

function steps.wait_for_end(seconds)
  wait_until(function() return not steps.field "isGaming" end, "the end of the round", seconds or 60)
end

-- The kinds of the gems on the board by key, as "1,2,…": of the round's while one plays, else of those at rest.
function steps.board() return steps.field "board" end

-- The board that `gems` lays first, as `steps.board` reads it.
function steps.laid(gems, side)
  return table.concat(table.move(gems, 1, side * side, 1, {}), ",")
end

-- Waits for the end of the round, and gives the board that the round last laid.
function steps.wait_for_last_board(seconds)
  local last
  wait_until(function()
    if not steps.field "isGaming" then return true end
    last = steps.board()
  end, "the end of the round", seconds or 60)
  return last
end

function steps.play(gems)
  steps.start(gems)
  steps.wait_for_end()
end

function steps.expect_chips_of_the_sandbox()
  local chips = sandbox.account {}.chips
  wait_until(function() return text "Total/Value" == tostring(chips // 1000) and steps.field "MyTotalCoin" == chips end,
             "the sandbox's chips", 5)
end

function steps.wait_for_toast(words)
  wait_until(function() return shown("=" .. words) end, "the toast " .. words, 3)
end

-- From 20,000 chips: the cascade pays 24 on three lines of 5, once, on the server's chips.
function steps.cascade_round()
  steps.set("Lines", 3)
  steps.set("Bet", 5)
  steps.start(steps.CASCADE)
  frames(5)
  expect(text "Total/Value", "19985")
  steps.wait_for_end()
  expect(text "Points/Value", "24")
  steps.expect_chips_of_the_sandbox()
  expect(sandbox.account {}.chips, 20009 * 1000)
end

return steps
