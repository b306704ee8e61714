-- Every wheel table told its round's start again during the draw, early in it and late, and after a return
-- in it: the copy changes nothing. Betting stays closed and sends nothing, the stake under way shows at what the server holds through
-- the draw and its result, the server's result pays it, and the next round plays on the server's chips.
local steps = require "games.wheels.steps"

local function multiples()
  local list = {}
  for area, multiple in ipairs { 6, 8, 8, 12, 40, 6, 8, 8, 12, 40, 6, 8, 8, 12, 40 } do
    list[area] = { areaId = area - 1, data = multiple }
  end
  return list
end
-- The start as each table's server tells it.
local STARTS = {
  jssk = { time = 15, areaMultiple = multiples() },
  mfbs = { time = 15, areaMultiple = multiples() },
  fksg = { time = 15, areaMultiple = multiples() },
  wxhh = { time = 15, inning = 1, spieltag = 1 },
  fqzs = { time = 20 },
  zwbs = { time = 15 },
}
-- Seconds into the draw, and whether the table was left by a cut just before and is back.
local MOMENTS = { { at = 0.5 }, { at = 4 }, { at = 2, back = true } }

sign_in_as_guest()
for _, name in ipairs(steps.ORDER) do
  local table = steps.TABLES[name]
  local start = table.join:gsub("JOIN_ROOM", "GAME_START")
  local lottery = table.join:gsub("JOIN_ROOM", "IS_THE_LOTTERY")
  local bet = table.join:gsub("JOIN_ROOM", "OWN_BET")
  local area = "TableChipsPanel/" .. table.area
  enter_game(table.game)
  steps.expect_fresh_round(table, name .. ": the first round")
  for _, moment in ipairs(MOMENTS) do
    local case = ("%s, its start told again %g s into the draw%s"):format(name, moment.at,
                                                                       moment.back and ", back after a cut" or "")
    local before, draws = sandbox.account {}.chips, told(lottery)
    local mine = steps.stake(table)
    wait_until(function() return told(lottery) > draws end, case .. ": the draw", 60)
    if moment.back then
      local joins = #sent(table.join)
      cut(table.game)
      wait_until(function() return #sent(table.join) > joins end, case .. ": the join again", 20)
    end
    wait(moment.at)
    local bets = #sent(bet)
    push(table.game, start, STARTS[name])
    frames(10)
    expect(steps.betting(table) or touchable(area) or false, false, case .. ": betting during the draw")
    -- The stake, wherever it shows, reads what it read before the copy, through the draw and the result.
    local read
    wait_until(function()
      local now = text(mine) or ""
      if now ~= "" and now ~= table.shown then read = read or now end
      return table.result()
    end, case .. ": the result", 60)
    expect(read, nil, case .. ": the stake during the draw")
    expect(text(mine), table.shown, case .. ": the stake at the result")
    wait_until(function() return sandbox.account {}.chips > before end, case .. ": the win", 30)
    steps.expect_chips_of_the_sandbox(table.window)
    expect(#sent(bet), bets, case .. ": the bets sent during the draw")
    steps.expect_fresh_round(table, case)
    steps.expect_way_on(table, case)
  end
  push(table.game, "MSGID_KICKOUTPLAYER_TO_LOBBY", {})
  wait_for_scene "Lobby_Scene"
end
