-- Sea King left by a cut and for the background, with shots in flight, as a catch is told, as a boss is
-- announced and as it comes, in a tide, and with each gun that it lends: not fired yet, fired while the answer
-- was lost in the cut, and asked to fire by a request that was lost.
local sweeps = require "games.fishing.sweeps"
sweeps.sweep { "seaking" }
