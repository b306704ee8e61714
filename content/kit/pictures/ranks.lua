-- VIP levels, as a frame around an avatar ("_face"), a small tag and a big crest; and the titles of wealth.
local palette = require "kit.palette"

local HIGHEST_VIP = 15
local BRONZE = { "#ffd9b0", "#dc9554", "#9c5623", text = "#3f1d05" }
local TIERS = { BRONZE, "silver", "gold", "purple", "red" } -- three levels each
local gold = palette.gradient "gold"

local function finish_of(level) return palette.finish(level == 0 and "dark" or TIERS[(level + 2) // 3]) end

local function tag(level, at, size)
  local finish = finish_of(level)
  return {
    svg.rect { at = at, size = size, radius = size[2] / 2, fill = palette.gradient(finish),
               stroke = level > 9 and gold or svg.lighten(finish[1], 0.3), strokeWidth = 1.2 },
    svg.text { "VIP " .. level, sign = true, at = at, size = size[2] * 0.66, fill = finish.text or "#ffffff", fit = size[1] - 9 } }
end

local function face(level)
  return { size = { 100, 100 },
    svg.circle { radius = 45.5, fill = "none", stroke = "#140a3099", strokeWidth = 8 },
    svg.circle { radius = 45.5, fill = "none", strokeWidth = 6,
                 stroke = level == 0 and gold or palette.gradient(finish_of(level)) },
    level > 9 and svg.circle { radius = 48.5, fill = "none", stroke = gold, strokeWidth = 2 },
    level > 0 and tag(level, { 50, 89 }, { 52, 20 }) }
end

local function crest(level)
  local finish = finish_of(level)
  local shield = "M80 44L132 58V98Q132 136 80 156Q28 136 28 98V58Z"
  return { size = { 160, 164 },
    svg.path { shield, fill = palette.gradient(finish), stroke = gold, strokeWidth = 6, shadow = true },
    svg.path { "M80 50L126 62V92Q80 104 34 92V62Z", fill = "#ffffff38" },
    svg.figure { "crown", at = { 80, 32 }, size = 64 },
    svg.text { "VIP", sign = true, at = { 80, 79 }, size = 22, fill = finish.text or "#ffffff" },
    svg.text { tostring(level), at = { 80, 114 }, size = 46, fill = "#ffffff", outline = svg.darken(finish[3], 0.5),
               outlineWidth = 3 } }
end

for level = 0, HIGHEST_VIP do
  picture(("ico_vip%d_face"):format(level), face(level))
  picture(("ico_vip%d_small"):format(level), { size = { 56, 26 }, scale = 3, tag(level, { 28, 13 }, { 54, 24 }) })
  picture(("ico_vip%d_big"):format(level), crest(level))
end

local TITLES = {
  { "seedling", "dark" }, { "four-leaf-clover", "dark" }, { "coin", "green" }, { "dollar-banknote", "green" },
  { "money-bag", "blue" }, { "ring", "blue" }, { "gem-stone", "purple" }, { "trophy", "purple" },
  { "castle", "red" }, { "rocket", "red" }, { "crown", "red" },
}

for rank, title in ipairs(TITLES) do
  picture("ico_title_" .. rank, { size = { 46, 26 }, scale = 3,
    svg.rect { inset = 1, radius = 8, fill = palette.gradient(title[2]), stroke = gold, strokeWidth = 1.5 },
    svg.figure { title[1], size = 21 } })
end
