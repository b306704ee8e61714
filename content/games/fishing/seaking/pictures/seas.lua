-- The seas of the two sets of rooms, the two great halls of the dragons, and the sceneries of the crab's cave
-- and the octopus's lair, which lie over the sea while their boss is out.
local seascape = require "games.fishing.common.seascape"

local FIRST = {
  { water = { "#5fe0f0", "#159bd0", "#06508e" }, sand = "#e0cc8e", rock = "#4a6f9a",
    corals = { "#ff6f91", "#ffb13d", "#c77dff" },
    landmarks = { { "crab", at = { 420, 600 }, size = 70, rotate = -12 }, { "spiral-shell", at = { 930, 620 }, size = 60 },
                  { "coral", at = { 700, 510 }, size = 120 } } },
  { water = { "#78f0d0", "#10a896", "#045e70" }, sand = "#c4cc8a", rock = "#3f6f6c",
    corals = { "#ffcf4a", "#ff7a59", "#ff8fc7" },
    landmarks = { { "ship", at = { 760, 240 }, size = 360, rotate = -14, far = true },
                  { "anchor", at = { 430, 520 }, size = 160, rotate = 20 }, { "oyster", at = { 900, 600 }, size = 80 } } },
  { water = { "#60b0ff", "#2458c8", "#101c70" }, sand = "#8e9cd0", rock = "#39458f",
    corals = { "#43e8d8", "#ff77c8", "#ffd166" },
    landmarks = { { "trident-emblem", at = { 660, 230 }, size = 360, far = true },
                  { "amphora", at = { 410, 560 }, size = 110, rotate = -20 }, { "crown", at = { 900, 590 }, size = 90, rotate = 12 } } },
  { water = { "#50d0e0", "#136890", "#0a2a5a" }, sand = "#d0a85c", rock = "#5c4a6e",
    corals = { "#ff5a4a", "#ffc83d", "#ff9a7a" },
    landmarks = { { "castle", at = { 670, 220 }, size = 400, far = true }, { "gem-stone", at = { 480, 590 }, size = 70 },
                  { "money-bag", at = { 880, 600 }, size = 90, rotate = 10 } } },
}

local SECOND = {
  { water = { "#b48aff", "#5a30b8", "#1c0e5a" }, sand = "#7a62b8", rock = "#3a2a7a",
    corals = { "#3df0ff", "#ff5ce1", "#a4ff6b" },
    landmarks = { { "crystal-ball", at = { 660, 250 }, size = 300, far = true }, { "gem-stone", at = { 430, 590 }, size = 80 },
                  { "squid", at = { 920, 560 }, size = 110, rotate = 14 } } },
  { water = { "#ff9ac8", "#b03a88", "#4a0e4a" }, sand = "#c08aa8", rock = "#6a2a5e",
    corals = { "#ffe066", "#7cf5ff", "#ffffff" },
    landmarks = { { "shinto-shrine", at = { 670, 230 }, size = 360, far = true }, { "coral", at = { 420, 520 }, size = 130 },
                  { "spiral-shell", at = { 900, 610 }, size = 64 } } },
  { water = { "#7ad8ff", "#2a6ad0", "#0e1e6a" }, sand = "#9aa8d8", rock = "#2a3a8a",
    corals = { "#ff9a3c", "#ffd93d", "#7dffb0" },
    landmarks = { { "moai", at = { 420, 250 }, size = 280, rotate = -8, far = true },
                  { "moai", at = { 940, 270 }, size = 220, rotate = 10, far = true }, { "oyster", at = { 660, 610 }, size = 70 } } },
  { water = { "#ffcf6a", "#d07a1a", "#5a2408" }, sand = "#d8a860", rock = "#6a3a1a",
    corals = { "#ff4a3d", "#ffe066", "#ff9ac8" },
    landmarks = { { "classical-building", at = { 670, 230 }, size = 380, far = true },
                  { "crown", at = { 430, 600 }, size = 90, rotate = -14 }, { "coin", at = { 880, 630 }, size = 40 } } },
}

-- The halls in which the two dragons are fought.
local HALLS = {
  { water = { "#3fd0ff", "#0a4ab0", "#020c40" }, sand = "#3a5a9a", rock = "#142a6a",
    corals = { "#7cf5ff", "#3d8cff", "#ffffff" },
    landmarks = { { "dragon", at = { 667, 230 }, size = 420, far = true }, { "trident-emblem", at = { 420, 560 }, size = 150 },
                  { "trident-emblem", at = { 920, 560 }, size = 150 } } },
  { water = { "#ffd24a", "#c0540a", "#3a0a04" }, sand = "#b86a2a", rock = "#5a1a0a",
    corals = { "#ffe066", "#ff4a2a", "#ff9a3c" },
    landmarks = { { "dragon-face", at = { 667, 230 }, size = 380, far = true }, { "fire", at = { 400, 580 }, size = 110 },
                  { "fire", at = { 940, 580 }, size = 110 } } },
}

local LAIRS = {
  Bg_KingCrabCave_1 = { water = { "#ff8a5a", "#8a2a1a", "#2a0804" }, sand = "#8a4a2a", rock = "#3a140a",
    corals = { "#ff5a2a", "#ffb03d", "#ffd0a0" },
    landmarks = { { "volcano", at = { 667, 240 }, size = 360, far = true }, { "crab", at = { 420, 600 }, size = 90, rotate = 20 },
                  { "bone", at = { 900, 620 }, size = 80, rotate = -30 } } },
  ["hw_ng-1"] = { water = { "#e07ad8", "#6a1a7a", "#1a0428" }, sand = "#6a3a7a", rock = "#2a0a3a",
    corals = { "#ff5ce1", "#7cf5ff", "#ffd0f0" },
    landmarks = { { "octopus", at = { 667, 230 }, size = 380, far = true }, { "skull", at = { 420, 600 }, size = 80 },
                  { "gem-stone", at = { 920, 600 }, size = 70 } } },
}

seascape.surface_light()

for number, sea in ipairs(FIRST) do
  sea.seed = number * 5
  picture("SeaKingBg_" .. number, seascape.bed(sea))
end
for number, sea in ipairs(SECOND) do
  sea.seed = number * 7 + 1
  picture("SeaKing2Bg_" .. number, seascape.bed(sea))
end
for number, sea in ipairs(HALLS) do
  sea.seed = number * 11
  picture("SeaKing2BossBg_" .. number, seascape.bed(sea))
end
for name, sea in pairs(LAIRS) do
  sea.seed = #name
  picture(name, seascape.bed(sea))
end
