-- The six fishing tables, for journeys that play one case at each: what their steps are made with, a big fish
-- and a small one, and whether a buff's catch is held through its show (the tables of four or six seats).
local tables = {}

tables.all = {
  { game = { window = "CatchFish", control = "catchfish", mode = "CatchFish", cannon = "CatchFishCannon" },
    big = 11, small = 2 },
  { game = { window = "SeaKingWindow", control = "seaking", mode = "SeaKing", cannon = "SeaKingCannon" },
    big = 10, small = 2, held = true },
  { game = { window = "JinChanWindow", control = "jinchan", mode = "JinChan", cannon = "JinChanCannon" },
    big = 14, small = 0, held = true },
  { game = { window = "NewJinChanWindow", control = "newjinchan", mode = "NewJinChan", cannon = "NewJinChanCannon" },
    big = 18, small = 0, held = true, sweep = 6 },
  { game = { window = "CatchBirdWindow", control = "catchbird", mode = "CatchBird", cannon = "CatchBirdCannon" },
    big = 18, small = 2, held = true },
  { game = { window = "BncfWindow", control = "bncf", mode = "Bncf", cannon = "BncfCannon" },
    big = 20, small = 0, held = true },
}

tables.held = {}
for _, at in ipairs(tables.all) do
  if at.held then tables.held[#tables.held + 1] = at end
end

-- From the lobby into each of `list` in turn, a calm table with the player at the bottom left, where `play(at)`
-- plays with `at.steps`; then back to the lobby. The player has signed in.
function tables.play_each(list, play)
  for _, at in ipairs(list) do
    at.steps = require "games.fishing.steps"(at.game)
    sandbox[at.game.control] { calm = true, luck = 0, seat = 0 }
    enter_game(at.game.mode)
    wait_for(at.game.window .. "/Seat0/" .. at.game.cannon)
    wait(at.sweep or 0.5)
    play(at)
    tap(at.game.window .. "/Back")
    wait_for_lobby()
  end
end

return tables
