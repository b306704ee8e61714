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

return function(language) require("app.shapes").tour("shapes", TABLES, language, steady) end
