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

-- At Moon Toad Lagoon a tide is asked for at the first shape, and its pictures are taken as its new sea sweeps in
-- behind the wave, the screen changing shape under it from one to the next.
local function tide_across_shapes(tile, shape)
  if tile.mode ~= "NewJinChan" or shape.name ~= "4x3" then return end
  sandbox.newjinchan_event { name = "tide" }
  local function edge() return (screen_extent "Sea/Layers/Coming" or { 0 })[1] end
  wait_until(function() return edge() >= shape[1] end, "the tide's new sea to set out", 6)
  wait_until(function() return edge() < shape[1] * 0.75 end, "the tide's new sea to come in", 3)
end

return function(language)
  require("app.shapes").tour("shapes", TABLES, language, function(tile, shape)
    steady()
    tide_across_shapes(tile, shape)
  end)
end
