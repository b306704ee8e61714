-- The fishing tables' tour of the shapes of screen. A buff's show sweeps a wave over the whole sea as it opens, and
-- the catches that it held burst out all at once as it ends: each picture waits until no buff shows and what it
-- paid has risen, so that it is of the sea as a player mostly sees it.
local TABLES = { "CatchFish", "SeaKing", "SeaKing_2", "JinChan", "CatchBird", "Bncf", "NewJinChan" }
local LONGEST_SHOW = 8 -- seconds
local PAID_OUT = 1.5 -- seconds: the held catches' figures have risen and gone

local function steady()
  if not shown "SKBuff*" then return end
  wait_until(function() return not shown "SKBuff*" end, "the buff's show to end", LONGEST_SHOW)
  wait(PAID_OUT)
end

-- At Moon Toad Lagoon, once the last shape's turn has come, a tide is asked for and its new sea sweeps in behind
-- the wave while the screen turns to each shape, a picture at each; the last shape's own picture is then of the
-- sea at rest after the tide's sweep.
local NEW_SEA, WAVE = "Sea/Layers/Coming", "Sea/Wave"
local LANGUAGES = { [10] = "en", [40] = "zh" }

local function tide_across_shapes(tile, shape, language)
  local shapes = require("app.shapes").SHAPES
  if tile.mode ~= "NewJinChan" or shape ~= shapes[#shapes] then return end
  sandbox.newjinchan_event { name = "tide" }
  local function edge() return (screen_extent(NEW_SEA) or { 0 })[1] end
  wait_until(function() return edge() >= shape[1] - 2 end, "the tide's new sea to set out", 6)
  wait_until(function() return edge() < shape[1] * 0.8 end, "the tide's new sea to come in", 3)
  for _, turn in ipairs { shape, shapes[1], shapes[2] } do
    screen(turn[1], turn[2])
    wait(0.3)
    shot(("shapes/NewJinChan-%s-tide-%s"):format(LANGUAGES[language], turn.name))
  end
  screen(shape[1], shape[2])
  wait_until(function() local wave = screen_extent(WAVE) return not wave or wave[3] <= 0 end,
             "the wave to go out of sight", 10)
  wait(0.5)
end

return function(language)
  require("app.shapes").tour("shapes", TABLES, language, function(tile, shape)
    steady()
    tide_across_shapes(tile, shape, language)
  end)
end
