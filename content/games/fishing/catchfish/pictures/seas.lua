local seascape = require "games.fishing.common.seascape"

local SEAS = {
  { water = { "#4fd8ee", "#1493cf", "#075a9e" }, sand = "#d9c892", rock = "#4a6f9a",
    corals = { "#ff6f91", "#ffb13d", "#c77dff" },
    landmarks = { { "spiral-shell", at = { 700, 640 }, size = 64, rotate = 20 }, { "coral", at = { 400, 520 }, size = 110 },
                  { "oyster", at = { 905, 585 }, size = 70 } } },
  { water = { "#6fe8c8", "#12a39c", "#055e72" }, sand = "#bcc48a", rock = "#3f6f6c",
    corals = { "#ffcf4a", "#ff7a59", "#ff8fc7" },
    landmarks = { { "sailboat", at = { 800, 250 }, size = 340, rotate = -18, far = true },
                  { "anchor", at = { 450, 510 }, size = 170, rotate = 24 }, { "wood", at = { 880, 600 }, size = 100 } } },
  { water = { "#5aa8ff", "#2456c4", "#121f78" }, sand = "#8b9bd0", rock = "#39458f",
    corals = { "#43e8d8", "#ff77c8", "#ffd166" },
    landmarks = { { "classical-building", at = { 680, 230 }, size = 380, rotate = 3, far = true },
                  { "amphora", at = { 420, 560 }, size = 120, rotate = -22 },
                  { "trident-emblem", at = { 900, 520 }, size = 150, rotate = 14 } } },
  { water = { "#9a6bff", "#4a2aa8", "#170d52" }, sand = "#6a55a8", rock = "#33256e",
    corals = { "#3df0ff", "#ff5ce1", "#a4ff6b" },
    landmarks = { { "moai", at = { 380, 260 }, size = 300, rotate = -8, far = true },
                  { "moai", at = { 960, 290 }, size = 220, rotate = 10, far = true },
                  { "gem-stone", at = { 520, 590 }, size = 70, rotate = -15 },
                  { "crystal-ball", at = { 850, 570 }, size = 100 } } },
  { water = { "#57c8d8", "#14688f", "#0a2c5c" }, sand = "#c9a45c", rock = "#5c4a6e",
    corals = { "#ff5a4a", "#ffc83d", "#ff9a7a" },
    landmarks = { { "japanese-castle", at = { 667, 215 }, size = 400, far = true },
                  { "shinto-shrine", at = { 410, 470 }, size = 170, rotate = -5 },
                  { "crown", at = { 870, 590 }, size = 90, rotate = 16 }, { "coin", at = { 790, 630 }, size = 36 } } },
}

for number, sea in ipairs(SEAS) do
  sea.seed = number * 3
  picture("BackImg" .. number - 1, seascape.bed(sea))
end
