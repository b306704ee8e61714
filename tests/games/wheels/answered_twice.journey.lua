-- Every wheel table with a server that answers each request twice: each bet is staked once, and the stakes and
-- the chips on the table stay the server's, through a second bet and the auto switch turned on and off.
local steps = require "games.wheels.steps"

local TABLES = {
  { game = "Arcade", window = "JsskWindow", area = 3, shown = "1000", twice = "2000", auto = true },
  { game = "Mfbs", window = "MfbsWindow", area = 2, shown = "1000", twice = "2000", auto = true },
  { game = "Wxhh", window = "WxhhWindow", area = 1, shown = "10", twice = "20" },
  { game = "Fksg", window = "FksgWindow", area = 3, shown = "1000", twice = "2000" },
  { game = "Fqzs", window = "FqzsWindow", area = 5, shown = "100", twice = "200", chip = "Chips/100" },
  -- One bet a round, which closes the areas.
  { game = "Zwbs", window = "ZwbsWindow", area = 3, shown = "100", twice = "100", once = true },
}

sign_in_as_guest()
for _, table in ipairs(TABLES) do
  enter_game(table.game)
  -- A round from its start, with time for all the bets.
  local area = "TableChipsPanel/" .. table.area
  wait_until(function() return not touchable(area) end, "the draw", 60)
  wait_until(function() return touchable(area) end, "betting", 60)
  wait(1.2)
  answer_twice(table.game)
  if table.chip then tap(table.chip) end
  local mine = "MyBetPanel/" .. table.area .. "/Mynum"
  tap(area)
  wait_for_text(mine, table.shown)
  if not table.once then tap(area) end
  wait_for_text(mine, table.twice)
  frames(10)
  expect(text(mine), table.twice)
  steps.expect_chips_of_the_sandbox(table.window)
  if table.auto then
    tap(table.window .. "/AutoChoice")
    tap "AutoPanel/10"
    wait_for "AutoBtn/FG"
    frames(10)
    expect(text(mine), table.twice)
    steps.expect_chips_of_the_sandbox(table.window)
    tap(table.window .. "/AutoBtn/FG")
    wait_for "AutoBtn/BG"
  end
  answer_normally()
  -- A table that takes one bet a round opens again at the next betting.
  for _, known in pairs(steps.TABLES) do
    if known.game == table.game then
      steps.expect_way_on(known, table.game .. ": every answer told twice", table.once and 60 or 5)
    end
  end
  push(table.game, "MSGID_KICKOUTPLAYER_TO_LOBBY", {})
  wait_for_scene "Lobby_Scene"
end
