-- Every table of a family at the three shapes of screen that the hall is played on, from a 4:3 tablet to a 20:9
-- phone, each in one picture: what a player sees as the table opens, with nothing cut off, stretched or banded.
local steps = require "app.steps"

local shapes = {}

shapes.SHAPES = { { name = "4x3", 1024, 768 }, { name = "16x9", 1334, 750 }, { name = "20x9", 1600, 720 } }
local LANGUAGES = { [10] = "en", [40] = "zh" }
local SETTLE = 1.5 -- seconds: for the table's first answers and the openings of its panels
-- At most this many seconds more for its deal to end and its panels to stop: a sea whose house players fish on
-- never comes to rest, and is taken after them.
local REST = 6

-- The tables among the main page's tiles whose mode is one of `modes`, in the tiles' order.
local function tables_of(modes)
  local wanted, chosen = {}, {}
  for _, mode in ipairs(modes) do wanted[mode] = true end
  for _, tile in ipairs(steps.tables()) do
    if wanted[tile.mode] then chosen[#chosen + 1] = tile end
  end
  return chosen
end

-- Into each table of `modes` in the language `number` (10 or 40), a picture at each shape, and back to the lobby;
-- pictures go to `folder`/<table>-<language>-<shape>. `check`, when given, is called at each shape before its
-- picture, with the tile and the shape.
function shapes.tour(folder, modes, number, check)
  language(number)
  screen(1334, 750)
  sign_in_as_guest()
  local tables = tables_of(modes)
  assert(#tables > 0, "no table of " .. describe(modes))
  for _, tile in ipairs(tables) do
    sandbox.account { chips = 100000 * 1000 }
    in_client "Hall.PublicProxy.sendShortDataReq()"
    steps.enter_game(tile)
    wait(SETTLE)
    steps.dismiss_windows()
    wait_for_rest(REST)
    for _, shape in ipairs(shapes.SHAPES) do
      screen(shape[1], shape[2])
      wait(0.5)
      if check then check(tile, shape) end
      shot(("%s/%s-%s-%s"):format(folder, steps.table_name(tile), LANGUAGES[number], shape.name))
    end
    screen(1334, 750)
    steps.leave_game()
  end
end

return shapes
