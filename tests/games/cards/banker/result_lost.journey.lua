-- Every banker table whose round's result never comes: lost on the way, or naming what cannot be with nothing
-- after, while the player has a stake in the round. Betting closes as its time runs out, so that no stake goes
-- to a server that has closed it; within a few seconds the table joins again; and the next round takes a stake,
-- shows it and ends on the server's chips.
local banker = require "games.cards.banker.steps"

for _, name in ipairs { "niuniu", "red_black", "dragon_tiger", "cowboy" } do
  local table = banker.TABLES[name]
  local over = table.join:gsub("JOIN_ROOM", "OVER_GAME")
  for seed, how in ipairs { "lost", "impossible" } do
    local case = ("%s, its result %s"):format(table.game, how)
    banker.enter(table)
    if how == "lost" then
      lose_next(table.game, over)
    else
      spoil_next(table.game, over, hostile_body(table.game, over, "members", seed))
    end
    banker.stake(table)
    wait_until(function() return faults_left() == 0 end, case .. ": the result on its way", 40)
    local joins, met = #sent(table.join), now()
    wait_until(function() return not field(table.window, table.class, "betting") end, case .. ": betting closed", 1)
    wait_until(function() return #sent(table.join) > joins end, case .. ": the join again", 10)
    expect(now() - met < 10, true, case .. ": joined again within 10 s")
    banker.expect_way_on(table, case, 45)
    banker.leave(table)
    print(case .. ": the way on")
  end
end
