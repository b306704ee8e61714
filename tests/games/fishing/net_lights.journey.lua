-- A net full of birds at the two bird tables, on a 4:3 tablet: the catch's lights (the bursts' rings and the
-- eggs' glows) add to what is under them, so of the birds caught together close by only one lights them there,
-- and the net shines as one catch does rather than as a white block.
local tables = {
  { window = "BncfWindow", control = "bncf", mode = "Bncf", cannon = "BncfCannon", bird = 0 },
  { window = "CatchBirdWindow", control = "catchbird", mode = "CatchBird", cannon = "CatchBirdCannon", bird = 2 },
}

local function middle(box) return (box[1] + box[3]) / 2, (box[2] + box[4]) / 2 end

-- No two of the lights `path` below `window` that shine lie closer than `apart` of its units; returns how many
-- shine.
local function lights_apart(window, path, apart, what)
  local places = {}
  for _, light in ipairs(find_all(window .. "/" .. path)) do places[#places + 1] = { middle(layout_box(window, light)) } end
  for i = 1, #places do
    for j = i + 1, #places do
      local dx, dy = places[i][1] - places[j][1], places[i][2] - places[j][2]
      if math.sqrt(dx * dx + dy * dy) < apart then
        error(("%s: two lights %.0f apart at (%.0f, %.0f)"):format(what, math.sqrt(dx * dx + dy * dy),
          places[i][1], places[i][2]), 0)
      end
    end
  end
  return #places
end

preferences { CatchFishDesc = 1 }
sign_in_as_guest()
for _, at in ipairs(tables) do
  local window, control = at.window, at.control
  sandbox[control] { calm = true, luck = 0 }
  enter_game(at.mode)
  wait_for(window .. "/Seat0/" .. at.cannon)
  screen(1024, 768)
  wait(0.5)
  local school = {}
  for n = 1, 100 do
    school[n] = sandbox[control .. "_spawn"] { id = at.bird, from = { 560 + 15 * (n % 10), 330 + 12 * (n // 10) },
                                               to = { 1500, 400 }, speed = 4 }
  end
  wait(0.5)
  sandbox[control .. "_catch"] { gids = school, chips = 300 }
  local glows = 0
  for _ = 1, 12 do
    frames(2)
    glows = math.max(glows, lights_apart(window, "Catches/Glow", 80, window .. "'s eggs"))
    lights_apart(window, "Catches/Ring", 80, window .. "'s bursts")
  end
  assert(glows > 0, "the net's eggs glow")
  sandbox[control] { calm = false }
  screen(1334, 750)
  wait(2)
  tap(window .. "/Back")
  wait_for_lobby()
end
