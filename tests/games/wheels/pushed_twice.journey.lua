-- Every wheel table with a server that sends each of its own messages twice (the round's start, the draw, the
-- result, the others' bets): a round with a bet ends on the server's chips, the own stake shows once while it
-- lies, and the next round opens with nothing of it left.
local steps = require "games.wheels.steps"

local TABLES = {
  { game = "Arcade", window = "JsskWindow", area = 3, shown = "1000" },
  { game = "Mfbs", window = "MfbsWindow", area = 2, shown = "1000" },
  { game = "Wxhh", window = "WxhhWindow", area = 1, shown = "10" },
  { game = "Fksg", window = "FksgWindow", area = 3, shown = "1000" },
  { game = "Fqzs", window = "FqzsWindow", area = 5, shown = "100", chip = "Chips/100" },
  { game = "Zwbs", window = "ZwbsWindow", area = 3, shown = "100" },
}

sign_in_as_guest()
for _, table in ipairs(TABLES) do
  enter_game(table.game)
  local area = "TableChipsPanel/" .. table.area
  local mine = "MyBetPanel/" .. table.area .. "/Mynum"
  wait_until(function() return not touchable(area) end, "the draw", 60)
  push_twice(table.game)
  wait_until(function() return touchable(area) end, "betting", 60)
  wait(1.2)
  if table.chip then tap(table.chip) end
  tap(area)
  wait_for_text(mine, table.shown)
  frames(10)
  expect(text(mine), table.shown)
  steps.expect_chips_of_the_sandbox(table.window)
  -- The draw and its result, told twice, pay once; the next round starts empty.
  wait_until(function() return not touchable(area) end, "the draw", 60)
  wait_until(function() return touchable(area) end, "the next betting", 90)
  wait(1)
  steps.expect_chips_of_the_sandbox(table.window)
  expect(shown(mine) and text(mine) ~= "0" and text(mine) or nil, nil)
  answer_normally()
  push(table.game, "MSGID_KICKOUTPLAYER_TO_LOBBY", {})
  wait_for_scene "Lobby_Scene"
end
