-- Fishing, Sea King and Golden Toad left by a cut and for the background, with shots in flight and as a catch
-- is told.
local sweeps = require "games.fishing.sweeps"
sweeps.sweep { "catchfish", "seaking", "jinchan" }
