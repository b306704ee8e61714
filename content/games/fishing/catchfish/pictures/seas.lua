local seascape = require "games.fishing.common.seascape"

-- Fishing's five rooms, each a sea of its own, from turquoise shallows to the jade hall of the legend room; their
-- waters are warmer and greener than the Sea King's blue deep.
local SEAS = {
  { water = { "#a6f7e4", "#34ccb4", "#0c7f86" }, sand = "#f3e2a4", rock = "#5b9488",
    corals = { "#ff6f91", "#ffd166", "#ff9a3c" },
    landmarks = { { "spiral-shell", at = { 700, 640 }, size = 64, rotate = 20 }, { "coral", at = { 400, 520 }, size = 110 },
                  { "oyster", at = { 905, 585 }, size = 70 } } },
  { water = { "#c4ef8a", "#4ea85a", "#1b523a" }, sand = "#cfc88c", rock = "#3f6a4a",
    corals = { "#ffcf4a", "#ff7a59", "#e8ff8a" },
    landmarks = { { "sailboat", at = { 800, 250 }, size = 340, rotate = -18, far = true },
                  { "anchor", at = { 450, 510 }, size = 170, rotate = 24 }, { "wood", at = { 880, 600 }, size = 100 } } },
  { water = { "#ffd2a6", "#ec8a6e", "#73305a" }, sand = "#e9bb92", rock = "#7a4a5e",
    corals = { "#ffe066", "#7cf5ff", "#ff5ca8" },
    landmarks = { { "classical-building", at = { 680, 230 }, size = 380, rotate = 3, far = true },
                  { "amphora", at = { 420, 560 }, size = 120, rotate = -22 },
                  { "trident-emblem", at = { 900, 520 }, size = 150, rotate = 14 } } },
  { water = { "#ffa47a", "#b8404a", "#3a0c24" }, sand = "#9a6452", rock = "#4a1a22",
    corals = { "#ffd166", "#ff9a3c", "#ffe0a0" },
    landmarks = { { "moai", at = { 380, 260 }, size = 300, rotate = -8, far = true },
                  { "moai", at = { 960, 290 }, size = 220, rotate = 10, far = true },
                  { "gem-stone", at = { 520, 590 }, size = 70, rotate = -15 },
                  { "crystal-ball", at = { 850, 570 }, size = 100 } } },
  { water = { "#8ff2c8", "#1a9a7a", "#083a3a" }, sand = "#d8c880", rock = "#2a5a4a",
    corals = { "#ffcf4a", "#ff5a4a", "#ffffff" },
    landmarks = { { "japanese-castle", at = { 667, 215 }, size = 400, far = true },
                  { "shinto-shrine", at = { 410, 470 }, size = 170, rotate = -5 },
                  { "crown", at = { 870, 590 }, size = 90, rotate = 16 }, { "coin", at = { 790, 630 }, size = 36 } } },
}

for number, sea in ipairs(SEAS) do
  sea.seed = number * 3
  picture("BackImg" .. number - 1, seascape.bed(sea))
end
