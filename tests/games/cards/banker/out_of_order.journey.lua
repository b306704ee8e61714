-- Another player's bet told once the round's result is in (a copy of one told during betting, as a server that
-- sends again would): it is out of the round's order and changes nothing. Each area's total stays the server's
-- through the settling, and the next betting plays on the server's chips. A table of cases: a bet told after the
-- result, and a repeat told to a table back in the pay-out after a cut.
local banker = require "games.cards.banker.steps"

local CASES = {
  { "bet told after the result", cut = false,
    body = function(desk, player)
      return { iRet = 10000, PokerBettingData = { { Index = desk.area, Chips = 10000, iPlayerId = player } } }
    end },
  { "repeat told to the table back in the pay-out", cut = true,
    body = function(desk, player)
      return { iRet = 10000, iContiueBet = true,
               PokerBettingData = { { Index = desk.area, Chips = 20000, iPlayerId = player } } }
    end },
}

-- Whether every area's total on the table reads as the server's.
local function totals_told(desk)
  for i, total in ipairs(sandbox[desk.control]({}).areas) do
    local label = ("%s/Area%d/Total"):format(desk.window, desk.first_area + i - 1)
    if text(label) ~= banker.total_text(total) then return false end
  end
  return true
end

for _, name in ipairs { "dragon_tiger", "red_black", "cowboy", "niuniu" } do
  local desk = banker.TABLES[name]
  banker.enter(desk)
  local player = sandbox.house_players()[2].id
  for _, row in ipairs(CASES) do
    local case = ("%s, another player's %s"):format(desk.game, row[1])
    -- The server has settled and the table has its result.
    wait_until(function() return desk.dealing() and not sandbox[desk.control]({}).betting end, case, 40)
    wait_until(function() return banker.face_up(desk.last_card) end, case .. ": the cards open", 20)
    if row.cut then
      local joins = #sent(desk.join)
      cut(desk.game)
      wait_until(function() return #sent(desk.join) > joins end, case .. ": the join again", 20)
      wait_until(function() return totals_told(desk) end, case .. ": back in the pay-out, its totals", 5)
    end
    banker.expect_area_totals(desk, case .. ", before")
    push(desk.game, desk.bet, row.body(desk, player))
    -- Until the server opens the next betting, the totals are the server's.
    local checked = 0
    while desk.dealing() and not sandbox[desk.control]({}).betting do
      banker.expect_area_totals(desk, case)
      checked = checked + 1
      frames(6)
    end
    expect(checked > 10, true, case .. ": the settling watched")
    banker.expect_way_on(desk, case)
  end
  banker.leave(desk)
end
