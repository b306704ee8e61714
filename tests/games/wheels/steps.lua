-- What the wheel games' journeys share.
local app = require "app.steps"
local steps = {}

local function grouped(thousandths)
  local whole = tostring(thousandths // 1000)
  return (whole:reverse():gsub("(%d%d%d)", "%1,"):reverse():gsub("^,", ""))
end

function steps.wait_for_betting(window, seconds)
  wait_for(window .. "/TableChipsPanel", seconds or 60)
  wait(0.3)
end

function steps.expect_chips_of_the_sandbox(window)
  wait_until(function() return text(window .. "/Me/Chips") == grouped(sandbox.account {}.chips) end,
             "the sandbox's chips on " .. window, 5)
end

function steps.wait_for_toast(words)
  wait_until(function() return shown("=" .. words) end, "the toast " .. words, 3)
end

-- The win's or the loss's banner keeps clear of every area, the lit ones among them, and of the player's plate.
function steps.expect_result_clear(window)
  local banner = shown(window .. "/ResultPanel/WinAnim") and "ResultPanel/WinAnim/Banner" or "ResultPanel/LoseAnim/Mask/Banner"
  for area = 0, 14 do expect_apart(window, banner, "MyBetPanel/" .. area) end
  expect_apart(window, banner, "Me")
end

-- The icon under Jssk's light stands for the area, on the side given.
function steps.expect_light_on(area, left)
  local light = find "TurntableMask/Light"
  local found
  for _, icon in ipairs(find_all "Turntable/Icon*") do
    local a, b = icon.position, light.position
    local x, y = (a.x or a[1]) - (b.x or b[1]), (a.y or a[2]) - (b.y or b[2])
    if x * x + y * y < 100 then found = icon end
  end
  expect(found ~= nil, true)
  expect(field(found, "JsskTurntableSet", "inputKey"), area)
  expect(field(found, "JsskTurntableSet", "iLeft"), left)
end

-- The gem nearest to Mfbs's pointer stands for the area, on the side given.
function steps.expect_gem_on(area, left)
  local pointer = find "IsTheLotteryPanel/Pointer"
  local nearest, best
  for _, gem in ipairs(find_all "Zero/Gem*") do
    local a, b = gem.position, pointer.position
    local x, y = (a.x or a[1]) - (b.x or b[1]), (a.y or a[2]) - (b.y or b[2])
    if not best or x * x + y * y < best then nearest, best = gem, x * x + y * y end
  end
  expect(field(nearest, "MfbsTurntableSet", "inputKey"), area)
  expect(field(nearest, "MfbsTurntableSet", "iLeft"), left)
end

-- The wheel tables as the sweeps play them, in the order they play: the server, window and join of each, an
-- area to stake on and what its stake reads, where its betting shows, whether its round's result shows, and
-- the control that lays its next draw (`laid`, the area itself by default), how many areas it has and the
-- label of the bar's stake (`bar`).
local function result_up() return shown "ResultPanel/WinAnim" or shown "ResultPanel/LoseAnim" end
-- Five Stars shows its result as the drawn suit's light over its area.
local function wxhh_result_up()
  for area = 0, 4 do
    if shown("WxhhWindow/MyBetPanel/" .. area .. "/Win") then return true end
  end
  return false
end
local function fqzs_result_up()
  local panel = find "ShowResultPanel"
  local p = panel and panel.position
  return p and (p.y or p[2]) < 100
end
steps.TABLES = {
  jssk = { game = "Arcade", window = "JsskWindow", join = "MSGID_JSSK_JOIN_ROOM", area = 3, shown = "1000",
           control = "jssk" },
  mfbs = { game = "Mfbs", window = "MfbsWindow", join = "MSGID_MFBS_JOIN_ROOM", area = 2, shown = "1000",
           control = "mfbs" },
  -- Its card lies face down between draws; card 14 is of area 1's suit.
  wxhh = { game = "Wxhh", window = "WxhhWindow", join = "MSGID_WXHH_JOIN_ROOM", area = 1, shown = "10", draw = false,
           told_result = "MSGID_WXHH_GAME_OVER", control = "wxhh", laid = { 14 }, result = wxhh_result_up, areas = 5, bar = "BetNum" },
  fksg = { game = "Fksg", window = "FksgWindow", join = "MSGID_FKSG_JOIN_ROOM", area = 3, shown = "1000",
           control = "fksg" },
  fqzs = { game = "Fqzs", window = "FqzsWindow", join = "MSGID_FQZS_JOIN_ROOM", area = 5, shown = "100",
           chip = "Chips/100", betting = "PleaseBettingPanel/TableChipsPanel", result = fqzs_result_up,
           told_result = "MSGID_FQZS_GAME_OVER",
           control = "fqzs", areas = 11 },
  -- Its ring stays in view between draws.
  zwbs = { game = "Zwbs", window = "ZwbsWindow", join = "MSGID_ZWBS_JOIN_ROOM", area = 3, shown = "100",
           control = "zwbs", draw = false,
           result = function() return shown "ZwbsWindow/IsTheLotteryPanel/Results/ShowResult0" end },
}
steps.ORDER = { "jssk", "mfbs", "wxhh", "fksg", "fqzs", "zwbs" }
for _, table in pairs(steps.TABLES) do
  table.told_result = table.told_result or table.join:gsub("JOIN_ROOM", "LOTTERY_RESULT")
  table.betting = table.betting or "TableChipsPanel"
  table.result = table.result or result_up
  table.areas = table.areas or 15
  table.bar = table.bar or "TotalNum"
  if table.draw == nil then table.draw = "IsTheLotteryPanel" end
end

local function betting(table) return shown(table.window .. "/" .. table.betting) end
steps.betting = betting

-- The stake of a way on: a chip on area 0, which the sweeps' laid draws make lose, so that the stake that a
-- case lays on the table's own area reads as it did. While betting is open and the area can be touched.
local WAY_ON_AREA = 0
function steps.way_on_stake(table)
  if not betting(table) then return false, "betting is closed" end
  local area = table.window .. "/" .. table.betting .. "/" .. WAY_ON_AREA
  local reached, obstacle = touchable(area)
  if not reached then return false, obstacle end
  local mine = table.window .. "/MyBetPanel/" .. WAY_ON_AREA .. "/Mynum"
  local did = { what = "a stake on area " .. WAY_ON_AREA, mine = mine, before = tonumber(text(mine)) or 0,
                server = sandbox.account {}.chips }
  if table.chip then tap(table.window .. "/" .. table.chip) end
  tap(area)
  return did
end

-- Within `within` seconds (5) the player stakes, the stake reaches the server and shows on its area, he can
-- leave, and the chips shown are the server's. Then the stake's round is drawn and the next betting opens, so
-- that the table is left as the check found it, at a betting with no stake of the check's; what the stake took
-- is the check's `spent`, in thousandths, which it returns with what it did.
function steps.expect_way_on(table, case, within)
  return app.expect_way_on(case, {
    act = function() return steps.way_on_stake(table) end,
    request = table.join:gsub("JOIN_ROOM", "OWN_BET"),
    answered = function(did)
      local staked = tonumber(text(did.mine)) or 0
      return staked > did.before, ("%s reads %s, %d before the stake"):format(did.mine, text(did.mine), did.before)
    end,
    chips = function() return text(table.window .. "/Me/Chips"), grouped(sandbox.account {}.chips) end,
    within = within,
    after = function(did, what)
      did.spent = did.server - sandbox.account {}.chips
      wait_until(function() return not betting(table) end, what .. ": the stake's draw", 60)
      wait_until(function() return betting(table) end, what .. ": the next betting", 90)
      wait_until(function() return text(table.window .. "/Me/Chips") == grouped(sandbox.account {}.chips) end,
                 what .. ": the chips after the stake's round", 5)
    end,
  })
end

-- Every area's total and the player's stake on the bar, where it shows, read what the server holds of the
-- round.
function steps.expect_room_shown(table, case)
  wait_until(function()
    local room = sandbox[table.control .. "_room"] {}
    local own = 0
    for area = 0, table.areas - 1 do
      local shown_total, total = text(table.window .. "/MyBetPanel/" .. area .. "/Allnum"), room.totals[area + 1]
      if shown_total ~= tostring(total) then
        return false, ("area %d's total reads %q, the server's %d"):format(area, shown_total, total)
      end
      own = own + room.own[area + 1]
    end
    -- The bar shows while betting is open, and after it only where the table keeps it up.
    local bar = text(table.window .. "/" .. table.bar) or ""
    return bar == "" or bar == tostring(own), ("the bar's stake reads %q, the server's %d"):format(bar, own)
  end, case .. ": the totals and the stake", 5)
end

-- At the next round's betting: nothing of the last round shows (its draw, its result, a stake), and the chips
-- are the server's.
function steps.expect_fresh_round(table, why)
  wait_until(function() return not betting(table) end, why .. ": the draw", 60)
  wait_until(function() return betting(table) end, why .. ": the next round's betting", 90)
  wait(1)
  expect(shown(table.window .. "/WaitNextPanel"), false, why .. ": the waiting panel over the betting")
  if table.draw then expect(shown(table.window .. "/" .. table.draw), false, why .. ": the draw") end
  expect(table.result() or false, false, why .. ": the result")
  for area = 0, 14 do
    local mine = "MyBetPanel/" .. area .. "/Mynum"
    expect(shown(mine) and text(mine) ~= "0" and text(mine) or nil, nil, why .. ": a stake on area " .. area)
  end
  local chips = table.window .. "/Me/Chips"
  wait_until(function()
    local server = grouped(sandbox.account {}.chips)
    return text(chips) == server, ("%s shown, %s held"):format(text(chips), server)
  end, why .. ": the server's chips", 5)
end

-- A stake on the table's area, which the draw makes win where the table's draw can be laid (`control`);
-- returns the path of its figure.
function steps.stake(table)
  if table.control then sandbox[table.control] { results = table.laid or { table.area } } end
  if table.chip then tap(table.chip) end
  tap("TableChipsPanel/" .. table.area)
  local mine = "MyBetPanel/" .. table.area .. "/Mynum"
  wait_for_text(mine, table.shown)
  return mine
end

-- What the player's stake won reads the server's figure on the bar, where the bar shows.
local function expect_win_shown(table, case)
  local win = table.window .. "/WinNum"
  wait_until(function() return not shown(win) or text(win) ~= "0" end, case .. ": the win on the bar", 5)
end

-- Each phase of a round (betting, the draw, the result), left by a cut, for 3 s in the background and by the
-- client started afresh (as soon as the phase is told: a draw or a result that the server tells while the
-- client starts is told to a seat that is not there): back at the table, a stake during betting is the
-- server's; a stake in the round past its betting is the seat's, beside which nothing says that the seat waits
-- for the next round, and whose win reaches the chips as soon as the server pays it and shows as its result;
-- nothing of the phase left outlasts it, the chips are the server's at the next round, and that round plays.
-- Then the table is left for the lobby.
steps.PHASES = { "betting", "draw", "result" }
steps.WAYS = { "cut", "background" }

local function leave(table, way)
  if way == "cut" then
    cut(table.game)
  elseif way == "background" then
    background(3)
  else
    restart()
    sign_in_as_guest()
    enter_game(table.game)
  end
end

function steps.sweep(table, ways, phases)
  enter_game(table.game)
  wait_until(function() return not betting(table) end, "the draw before the first round", 60)
  wait_until(function() return betting(table) end, "the first round's betting", 60)
  wait(1.2)
  for _, phase in ipairs(phases or steps.PHASES) do
    for _, way in ipairs(ways or steps.WAYS) do
      local case = ("%s, left by %s during the %s"):format(table.game, way, phase)
      local before = sandbox.account {}.chips
      local lottery = table.join:gsub("JOIN_ROOM", "IS_THE_LOTTERY")
      local draws, results = told(lottery), told(table.told_result)
      local mine = steps.stake(table)
      -- The draw is under way once the server's word of it has come.
      if phase == "draw" then wait_until(function() return told(lottery) > draws end, case, 60) end
      if phase == "result" then
        wait_until(way == "restart" and function() return told(table.told_result) > results end or table.result,
                   case, 90)
      end
      local joins = #sent(table.join)
      leave(table, way)
      wait_until(function() return #sent(table.join) > joins end, case .. ": the join again", 20)
      wait(1)
      -- What the checks' own stakes took.
      local spent = 0
      if phase == "betting" and betting(table) then
        wait_for_text(mine, table.shown, 5)
        steps.expect_room_shown(table, case)
        spent = spent + steps.expect_way_on(table, case).spent
      end
      if phase == "draw" then
        -- The stake under way shows until the draw settles it; the result is told as the server pays: the
        -- table shows the paid figure within a few seconds, not only at the next round, and what it won.
        wait_for_text(mine, table.shown, 5)
        steps.expect_room_shown(table, case)
        frames(10)
        expect(shown(table.window .. "/WaitNextPanel"), false, case .. ": the waiting panel beside the stake")
        wait_until(function() return sandbox.account {}.chips > before end, case .. ": the win", 30)
        steps.expect_chips_of_the_sandbox(table.window)
        wait_until(table.result, case .. ": the result", 5)
        expect(text(mine), table.shown, case .. ": the stake at the result")
        expect_win_shown(table, case)
        -- The round is settled: the seat waits for nothing more of it.
        frames(10)
        expect(shown(table.window .. "/WaitNextPanel"), false, case .. ": the waiting panel at the result")
      end
      if phase == "result" and not betting(table) then
        -- The round's stake is the server's still until the next round opens, and its result, told before
        -- the player left, says what it did. A rest too short for the way back may end meanwhile.
        local function settled()
          if betting(table) then return "the next round" end
          if text(mine) ~= table.shown then return false, "the stake reads " .. text(mine) end
          steps.expect_room_shown(table, case)
          return table.result(), "no result"
        end
        if wait_until(settled, case .. ": what the stake did", 5) ~= "the next round" then
          expect_win_shown(table, case)
          frames(10)
          expect(shown(table.window .. "/WaitNextPanel"), false, case .. ": the waiting panel at the result")
        end
      end
      steps.expect_fresh_round(table, case)
      spent = spent + steps.expect_way_on(table, case).spent
      expect(sandbox.account {}.chips + spent > before, true, case .. ": the stake won")
    end
  end
  steps.stake(table)
  steps.expect_fresh_round(table, table.game .. ", the round after")
  push(table.game, "MSGID_KICKOUTPLAYER_TO_LOBBY", {})
  wait_for_scene "Lobby_Scene"
end

return steps
