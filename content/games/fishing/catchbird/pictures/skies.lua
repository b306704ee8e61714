-- The three skies of CatchBird's rooms, and the storm over which its bosses fly.
local skyscape = require "games.fishing.common.skyscape"

local SKIES = {
  { air = { "#2a7ad8", "#7ac0f0", "#ffe8c0" }, sun = { 980, 170 }, glow = "#fff0b0",
    hills = { "#8aa8c8", "#5a8a6a", "#2a5a3a" }, landmarks = { { "mount-fuji", at = { 330, 420 }, size = 300 } } },
  { air = { "#3a2a8a", "#d86a8a", "#ffc070" }, sun = { 400, 520 }, glow = "#ffb060", sun_size = 70,
    hills = { "#8a5a8a", "#5a3a6a", "#2a1a3a" }, landmarks = { { "japanese-castle", at = { 1000, 430 }, size = 240 } } },
  { air = { "#1a5ab0", "#5ad0e0", "#d8fff0" }, sun = { 667, 120 }, glow = "#ffffff",
    hills = { "#a8c8e8", "#7ab0d0", "#3a7a9a" }, landmarks = { { "snow-capped-mountain", at = { 667, 400 }, size = 380 },
                                                                 { "rainbow", at = { 300, 300 }, size = 260 } } },
}

for number, sky in ipairs(SKIES) do
  sky.seed = number * 7
  picture("CatchBirdBg_" .. number, skyscape.sky(sky))
end

picture("CatchBirdStormBg", skyscape.sky { seed = 29, air = { "#0a0a2a", "#3a3a6a", "#8a7aa0" }, sun = { 667, 90 },
  glow = "#b8a8ff", sun_size = 30, hills = { "#4a4a6a", "#2a2a4a", "#0a0a1a" },
  landmarks = { { "cloud-with-lightning", at = { 330, 250 }, size = 260 }, { "cloud-with-lightning", at = { 1010, 220 }, size = 300 } } })
