-- The four seas of JinChan's rooms, and the golden hall over which its bosses swim.
local seascape = require "games.fishing.common.seascape"

local SEAS = {
  { water = { "#6af0c8", "#12a07a", "#044a3a" }, sand = "#d8c080", rock = "#2f6a52",
    corals = { "#ffd24a", "#ff7a59", "#ff8fc7" },
    landmarks = { { "frog", at = { 660, 240 }, size = 340, far = true }, { "coin", at = { 430, 600 }, size = 50, rotate = -12 },
                  { "money-bag", at = { 900, 600 }, size = 90, rotate = 10 } } },
  { water = { "#ffe08a", "#d0901a", "#4a2a04" }, sand = "#e8c078", rock = "#7a4a1a",
    corals = { "#ff4a3d", "#fff0a0", "#ff9ac8" },
    landmarks = { { "red-paper-lantern", at = { 420, 250 }, size = 200, rotate = -6, far = true },
                  { "red-paper-lantern", at = { 940, 270 }, size = 170, rotate = 8, far = true },
                  { "coin", at = { 660, 620 }, size = 46 } } },
  { water = { "#7ad8ff", "#1a7ab0", "#06284a" }, sand = "#a8c8b8", rock = "#1a4a5a",
    corals = { "#5dffb0", "#ffd24a", "#ff77c8" },
    landmarks = { { "japanese-castle", at = { 670, 230 }, size = 380, far = true }, { "gem-stone", at = { 450, 600 }, size = 70 },
                  { "spiral-shell", at = { 900, 610 }, size = 64 } } },
  { water = { "#ff9a7a", "#b0301a", "#3a0804" }, sand = "#d0885c", rock = "#5a1a0a",
    corals = { "#ffe066", "#ff4a2a", "#ffd0a0" },
    landmarks = { { "dragon", at = { 667, 230 }, size = 360, far = true }, { "firecracker", at = { 420, 590 }, size = 90, rotate = -20 },
                  { "coin", at = { 920, 620 }, size = 44 } } },
}

local HALL = { water = { "#ffe066", "#c07a0a", "#3a1a02" }, sand = "#b8863a", rock = "#5a3008",
  corals = { "#fff0a0", "#ffb020", "#ff6a2a" },
  landmarks = { { "frog", at = { 667, 230 }, size = 420, far = true }, { "crown", at = { 410, 580 }, size = 110, rotate = -10 },
                { "money-bag", at = { 930, 590 }, size = 110, rotate = 12 } } }

for number, sea in ipairs(SEAS) do
  sea.seed = number * 13
  picture("JinChanBg_" .. number, seascape.bed(sea))
end
seascape.surface_light()

HALL.seed = 41
picture("JinChanBossBg", seascape.bed(HALL))
