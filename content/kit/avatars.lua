-- The built-in avatars: "head_1" and so on, in this order.
local palette = require "kit.palette"

local AVATARS = {
  { "fox", "violet" }, { "panda", "emerald" }, { "lion", "midnight" }, { "tiger-face", "teal" },
  { "frog", "rose" }, { "monkey-face", "ocean" }, { "cat-face", "ruby" }, { "dog-face", "lime" },
  { "rabbit-face", "rose" }, { "bear", "amber" }, { "koala", "teal" }, { "unicorn", "midnight" },
  { "pig-face", "ocean" }, { "wolf", "copper" }, { "owl", "emerald" }, { "dragon-face", "ruby" },
}

return each(AVATARS, function(avatar)
  local theme = palette.theme(avatar[2])
  return { size = { 128, 128 },
    svg.rect { fill = svg.radial { theme.light, theme.dark, at = { 0.5, 0.35 }, radius = 0.75 } },
    svg.figure { avatar[1], size = 92, shadow = { color = "#00000059", blur = 2, y = 3 } } }
end)
