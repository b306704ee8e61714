local gear = require "games.fishing.catchfish.gear"
local art = require "games.fishing.common.gear_art"

local LANGUAGES = { 10, 40 }
local INK = "#1a1430"

local function names(prefix, name)
  for index, language in ipairs(LANGUAGES) do
    picture(prefix .. "_" .. language, { size = { 300, 40 }, language = language,
      svg.text { name[index], at = { 4, 20 }, align = "left", size = 27, fill = kit.gradient "gold", outline = INK } })
  end
end

for number, tier in ipairs(gear.tiers) do
  picture("cannon_barrels" .. number, { size = { 120, 124 }, art.barrels(tier) })
  picture("cannon_housing" .. number, { size = { 120, 124 }, art.housing(tier) })
  picture("cannon_icon" .. number, { size = { 120, 124 }, art.barrels(tier), art.housing(tier) })
  picture("cannon_base" .. number, { size = { 136, 136 },
    svg.star { radius = 64, inner = 56, points = 14, fill = kit.gradient "gold", stroke = "#6b3d05", shadow = true },
    svg.circle { radius = 52, fill = svg.radial { "#0a1838", { 0.7, "#12306b" }, svg.darken(tier.color, 0.3) },
                 stroke = INK, strokeWidth = 2 },
    svg.circle { radius = 46, stroke = tier.color, strokeWidth = 2.5, dash = "10 6", glow = { tier.color, blur = 2 } } })
  picture("net" .. number, art.net(tier))
  names("cannon_name" .. number, tier.name)
  for seat = 0, 3 do picture(("shot%d_%d"):format(number, seat), art.shot(tier, gear.seat_colors[seat])) end
end

for number, skill in ipairs(gear.skills) do
  picture("skill_icon" .. number, kit.art.figure(skill.figure, 76))
  names("skill_name" .. number, skill.name)
end

for number, buff in ipairs(gear.buffs) do
  local color = buff.color
  picture("buff_icon" .. number, { size = { 96, 96 },
    svg.circle { inset = 4, fill = svg.radial { svg.lighten(color, 0.7), color, svg.darken(color, 0.5) },
                 stroke = kit.gradient "gold", strokeWidth = 4 },
    svg.figure { buff.figure, size = 62, shadow = true } })
  picture("buff_sign" .. number, { size = { 150, 150 },
    svg.circle { radius = 56, fill = svg.radial { { 0.6, svg.alpha(color, 0) }, svg.alpha(color, 0.6) },
                 stroke = svg.lighten(color, 0.6), strokeWidth = 3, glow = { color, blur = 4 } },
    svg.circle { at = { 75, 24 }, radius = 21, fill = svg.lighten(color, 0.65), stroke = "#ffffff", strokeWidth = 2 },
    svg.figure { buff.figure, at = { 75, 24 }, size = 32 } })
  picture("buff_tip" .. number, { size = { 250, 96 },
    svg.rect { at = { 135, 48 }, size = { 214, 58 }, radius = 29, stroke = kit.gradient "gold", strokeWidth = 3,
               fill = svg.linear { svg.darken(color, 0.45), svg.darken(color, 0.8) }, glow = { color, blur = 3 } },
    svg.circle { at = { 46, 48 }, radius = 38, fill = svg.radial { svg.lighten(color, 0.7), color },
                 stroke = kit.gradient "gold", strokeWidth = 3 },
    svg.figure { buff.figure, at = { 46, 48 }, size = 52 } })
  names("buff_name" .. number, buff.name)
end

art.common()
