-- The bed of the sea, painted as every fishing game's is.
local seascape = require "games.fishing.common.seascape"

picture("sea_bed", seascape.bed { seed = 5, water = { "#4fd8ee", "#1493cf", "#075a9e" }, sand = "#d9c892",
  rock = "#4a6f9a", corals = { "#ff6f91", "#ffb13d", "#c77dff" },
  landmarks = { { "spiral-shell", at = { 700, 640 }, size = 64, rotate = 20 }, { "coral", at = { 400, 520 }, size = 110 } } })
