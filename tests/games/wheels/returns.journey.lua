-- A table that the player leaves during the draw, by a cut or by a few seconds in another app, and comes back
-- to before its result: the table waits for the next round without the draw, and the round's win still reaches
-- the player's chips as soon as the result is told, not only at the next round's end. Then the next round plays.
local steps = require "games.wheels.steps"

local TABLES = {
  { game = "Arcade", server = "Arcade", window = "JsskWindow", wire = "JSSK", control = "jssk", area = 3, betting = "JsskWindow/TableChipsPanel", exit = "JsskWindow/returnBtn" },
  { game = "Fksg", server = "Fksg", window = "FksgWindow", wire = "FKSG", control = "fksg", area = 3, betting = "FksgWindow/TableChipsPanel", exit = "FksgWindow/returnBtn" },
  { game = "Fqzs", server = "Fqzs", window = "FqzsWindow", wire = "FQZS", control = "fqzs", area = 5, betting = "PleaseBettingPanel/TableChipsPanel", exit = "FqzsWindow/ExitBtn" },
  { game = "Zwbs", server = "Zwbs", window = "ZwbsWindow", wire = "ZWBS", control = "zwbs", area = 3, betting = "ZwbsWindow/TableChipsPanel", exit = "ZwbsWindow/returnBtn" },
}

local LEAVES = {
  { name = "the background", leave = function() background(3) end },
  { name = "a cut", leave = function(t) cut(t.server) end },
}

sign_in_as_guest()
for _, t in ipairs(TABLES) do
  for _, way in ipairs(LEAVES) do
    enter_game(t.game)
    wait_for(t.betting, 60)
    wait(1.2)
    tap(t.betting .. "/" .. t.area)
    wait_until(function() return (tonumber(text("MyBetPanel/" .. t.area .. "/Mynum")) or 0) > 0 end, "the stake", 5)
    sandbox[t.control] { results = { t.area } }
    local before = sandbox.account {}.chips
    -- The draw is under way once the server's word of it has come.
    local told = "协议号：" .. id_number("MSGID_" .. t.wire .. "_IS_THE_LOTTERY") .. "，"
    local draws = #logged(told)
    wait_until(function() return #logged(told) > draws end, "the draw", 40)
    way.leave(t)
    wait_until(function() return sandbox.account {}.chips > before end, "the win at " .. t.window .. " after " .. way.name, 20)
    -- The result is told as the server pays: the table shows the paid figure within a few seconds.
    steps.expect_chips_of_the_sandbox(t.window)
    -- The next round plays.
    wait_for(t.betting, 40)
    steps.expect_chips_of_the_sandbox(t.window)
    tap(t.exit)
    wait_for_scene("Lobby_Scene", 10)
  end
end
