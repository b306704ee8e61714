-- Bncf's two skies of dawn, and the third, the court of the phoenix, which a boss brings.
local skyscape = require "games.fishing.common.skyscape"

local SKIES = {
  { air = { "#3a3aa0", "#ff8a6a", "#ffe0a0" }, sun = { 667, 560 }, glow = "#ffd070", sun_size = 80,
    hills = { "#a06a8a", "#6a3a6a", "#3a1a3a" }, landmarks = { { "shinto-shrine", at = { 300, 440 }, size = 200 } } },
  { air = { "#1a4aa0", "#6ab8f0", "#fff0d0" }, sun = { 1050, 160 }, glow = "#fff4c0",
    hills = { "#7a9ac8", "#4a7a9a", "#1a4a5a" }, landmarks = { { "japanese-castle", at = { 400, 430 }, size = 240 } } },
  { air = { "#5a0a2a", "#ff5a2a", "#ffd060" }, sun = { 667, 300 }, glow = "#ffe080", sun_size = 120,
    hills = { "#a04a2a", "#6a1a1a", "#2a0a0a" }, landmarks = { { "crown", at = { 667, 180 }, size = 180 },
                                                                 { "red-paper-lantern", at = { 250, 300 }, size = 140 },
                                                                 { "red-paper-lantern", at = { 1080, 300 }, size = 140 } } },
}

for number, sky in ipairs(SKIES) do
  sky.seed = number * 11
  picture("CatchBirdBg_" .. number, skyscape.sky(sky))
end
