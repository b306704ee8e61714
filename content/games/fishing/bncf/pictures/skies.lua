-- Bncf's two skies of a spring garden, peach blossom at dawn and jade at noon, and the third, the court of the
-- phoenix, which a boss brings.
local skyscape = require "games.fishing.common.skyscape"

local SKIES = {
  { air = { "#7a2a5a", "#ff9a7a", "#ffe6c0" }, sun = { 667, 560 }, glow = "#ffc890", sun_size = 80,
    hills = { "#7ab09a", "#3a7a6a", "#134a3e" }, landmarks = { { "cherry-blossom", at = { 230, 260 }, size = 170 },
                                                                 { "cherry-blossom", at = { 1110, 310 }, size = 120 },
                                                                 { "red-paper-lantern", at = { 880, 190 }, size = 110 } } },
  { air = { "#0a5a6a", "#4ac0b0", "#e8fff0" }, sun = { 1050, 160 }, glow = "#fff8d0",
    hills = { "#9ac8a8", "#5a9a7a", "#1a5a4a" }, landmarks = { { "tanabata-tree", at = { 330, 400 }, size = 260 },
                                                                 { "wind-chime", at = { 760, 250 }, size = 110 } } },
  { air = { "#5a0a2a", "#ff5a2a", "#ffd060" }, sun = { 667, 300 }, glow = "#ffe080", sun_size = 120,
    hills = { "#a04a2a", "#6a1a1a", "#2a0a0a" }, landmarks = { { "crown", at = { 667, 180 }, size = 180 },
                                                                 { "red-paper-lantern", at = { 250, 300 }, size = 140 },
                                                                 { "red-paper-lantern", at = { 1080, 300 }, size = 140 } } },
}

for number, sky in ipairs(SKIES) do
  sky.seed = number * 11
  picture("CatchBirdBg_" .. number, skyscape.sky(sky))
end
