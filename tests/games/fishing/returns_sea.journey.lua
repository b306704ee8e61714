-- Fishing and Golden Toad left by a cut and for the background, with shots in flight, as a catch is told, as a
-- boss is announced and as it comes, and in a tide.
local sweeps = require "games.fishing.sweeps"
sweeps.sweep { "catchfish", "jinchan" }
