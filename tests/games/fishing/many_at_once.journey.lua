-- One seat's catches that come together keep their amounts apart, however many, at Fishing and at Hundred
-- Birds: a hundred fish in one net on a 4:3 tablet, and at 20:9 nets of three, one after another on the same
-- spot, and quick shots into a busy sea.
local tables = {
  { game = { window = "CatchFish", control = "catchfish", mode = "CatchFish", cannon = "CatchFishCannon" },
    small = 2 },
  { game = { window = "BncfWindow", control = "bncf", mode = "Bncf", cannon = "BncfCannon" }, small = 0 },
}

-- No two amounts that show meet, in every other frame for that many.
local function amounts_apart(window, frames_seen, what)
  for _ = 1, frames_seen do
    local boxes = {}
    for _, amount in ipairs(find_all(window .. "/Catches/Amount")) do boxes[#boxes + 1] = screen_extent(amount) end
    for i = 1, #boxes do
      for j = i + 1, #boxes do
        if boxes_meet(boxes[i], boxes[j]) then
          error(("%s, %s: the amount %s lies on %s"):format(window, what, describe(boxes[i]), describe(boxes[j])), 0)
        end
      end
    end
    frames(2)
  end
end

preferences { CatchFishDesc = 1 }
sign_in_as_guest()
for _, at in ipairs(tables) do
  local steps, window, control = require "games.fishing.steps"(at.game), at.game.window, at.game.control
  sandbox[control] { calm = true, luck = 0 }
  enter_game(at.game.mode)
  wait_for(window .. "/Seat0/" .. at.game.cannon)
  screen(1024, 768)
  wait(0.5)
  local school = {}
  for n = 1, 100 do
    school[n] = sandbox[control .. "_spawn"] { id = at.small, from = { 560 + 15 * (n % 10), 330 + 12 * (n // 10) },
                                               to = { 1500, 400 }, speed = 4 }
  end
  wait(0.5)
  sandbox[control .. "_catch"] { gids = school, chips = 300 }
  amounts_apart(window, 30, "a hundred at once")
  wait(1)

  screen(1600, 720)
  sandbox[control] { calm = false, luck = 10000 }
  wait(0.5)
  for round = 1, 4 do
    local gids = {}
    for n = 1, 3 do
      local _, gid = steps.place(at.small, 600 + 12 * n, 380 + 8 * n)
      gids[n] = gid
    end
    sandbox[control .. "_catch"] { gids = gids, chips = 300 * round }
    amounts_apart(window, 6, ("net %d of three"):format(round))
  end
  for n = 1, 60 do
    tap_at(1600 * (0.3 + 0.4 * ((n * 37) % 11) / 10), 720 * (0.4 + 0.4 * ((n * 53) % 7) / 6))
    amounts_apart(window, 2, ("shot %d"):format(n))
  end
  amounts_apart(window, 40, "after the quick shots")
  sandbox[control] { calm = true, luck = 0 }
  screen(1334, 750)
  wait_for_gone("Bullets/Bullets_*", 10)
  tap(window == "CatchFish" and "CatchFish/Back" or window .. "/Back")
  wait_for_lobby()
end
