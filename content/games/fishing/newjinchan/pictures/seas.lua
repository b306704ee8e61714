-- The four lagoons under the moon: a new one sweeps in behind the wave of a tide.
local seascape = require "games.fishing.common.seascape"

local SEAS = {
  { water = { "#6a8aff", "#24307a", "#0a0a2a" }, sand = "#8a88b8", rock = "#2a2a5a",
    corals = { "#ff7ab8", "#ffd24a", "#b58cff" },
    landmarks = { { "full-moon", at = { 980, 150 }, size = 150, far = true }, { "lotus", at = { 420, 600 }, size = 80 },
                  { "lotus", at = { 880, 620 }, size = 60, rotate = 12 } } },
  { water = { "#b58cff", "#4a2a8a", "#14082a" }, sand = "#a888c8", rock = "#3a1a5a",
    corals = { "#ffd24a", "#7cf5ff", "#ff9ac8" },
    landmarks = { { "red-paper-lantern", at = { 380, 240 }, size = 160, rotate = -6, far = true },
                  { "red-paper-lantern", at = { 960, 260 }, size = 130, rotate = 8, far = true },
                  { "frog", at = { 660, 610 }, size = 90 } } },
  { water = { "#5dffd0", "#147a7a", "#04202a" }, sand = "#88b8a8", rock = "#0a3a3a",
    corals = { "#ff7ab8", "#fff2a8", "#5dffb0" },
    landmarks = { { "crescent-moon", at = { 330, 150 }, size = 130, far = true }, { "lotus", at = { 700, 610 }, size = 90 },
                  { "spiral-shell", at = { 1000, 620 }, size = 56 } } },
  { water = { "#ff9ac8", "#7a2a6a", "#1a0420" }, sand = "#c888a8", rock = "#4a1a3a",
    corals = { "#ffe066", "#ff7ab8", "#7cf5ff" },
    landmarks = { { "moon-viewing-ceremony", at = { 667, 220 }, size = 260, far = true },
                  { "coin", at = { 430, 620 }, size = 46 }, { "money-bag", at = { 920, 610 }, size = 80, rotate = 10 } } },
}

for number, sea in ipairs(SEAS) do
  sea.seed = number * 17
  picture("NewJinChanBg_" .. number, seascape.bed(sea))
end
seascape.surface_light()
