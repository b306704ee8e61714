-- The pictures of a game of the lineage: its cannons, nets and shots, its skills and buffs, the tips of its
-- special fish, the mega-win's flickers, and each fish with its icon and the tip of its catch. `short` begins
-- the names of its shots' pictures.
local art = require "games.fishing.common.gear_art"
local creatures = require "games.fishing.common.creatures"

local INK = "#1a1430"

-- The tip of a catch: the fish on a plate of its kind's colour, with room below for its amount.
local function tip(drawing, kind)
  local plate = ({ "#2a8fd0", "#d0762a", "#8a3ad0", "#d02a4a" })[kind]
  return { size = { 220, 150 },
    svg.circle { at = { 110, 66 }, radius = 62, fill = svg.radial { svg.lighten(plate, 0.65), plate, svg.darken(plate, 0.5) },
                 stroke = kit.gradient "gold", strokeWidth = 5, shadow = true },
    svg.group { creatures.fitted(drawing, { 150, 100 }), at = { 35, 16 } },
    svg.rect { at = { 110, 128 }, size = { 200, 38 }, radius = 19, fill = "#140a30e6", stroke = kit.gradient "gold",
               strokeWidth = 3 },
    svg.text { "", at = { 110, 128 }, size = 10, fill = INK } }
end

-- The tip that announces a special fish, with its figure on a disc of its colour.
local function appear_tip(figure, color)
  return { size = { 520, 110 },
    svg.rect { at = { 260, 55 }, size = { 500, 80 }, radius = 40, stroke = "#e8f8ff", strokeWidth = 3,
               fill = svg.linear { svg.alpha(svg.darken(color, 0.7), 0), svg.darken(color, 0.55), svg.darken(color, 0.55),
                                   svg.alpha(svg.darken(color, 0.7), 0), angle = 0 }, glow = { color, blur = 4 } },
    svg.circle { at = { 70, 55 }, radius = 46, fill = svg.radial { svg.lighten(color, 0.7), color }, stroke = "#ffffff",
                 strokeWidth = 3 },
    svg.figure { figure, at = { 70, 55 }, size = 62 } }
end

return function(gear, species, short)
for _, fish in ipairs(species) do
  picture("fish_" .. fish.name, fish.drawing)
  picture("icon_" .. fish.name, creatures.fitted(fish.drawing, { 150, 96 }))
  picture("tip_" .. fish.name, tip(fish.drawing, fish.kind))
end

for number, tier in ipairs(gear.tiers) do
  picture("cannon_barrels" .. number, { size = { 120, 124 }, art.barrels(tier) })
  picture("cannon_housing" .. number, { size = { 120, 124 }, art.housing(tier) })
  picture("cannon_icon" .. number, { size = { 120, 124 }, art.barrels(tier), art.housing(tier) })
  picture("cannon_base" .. number, { size = { 136, 136 },
    svg.star { radius = 64, inner = 50, points = 10, fill = svg.linear { "#e8f8ff", "#6ac8e8", "#1a5a8a" }, stroke = "#08283a",
               shadow = true },
    svg.circle { radius = 50, fill = svg.radial { "#04142e", { 0.7, "#0a2a5a" }, svg.darken(tier.color, 0.3) },
                 stroke = INK, strokeWidth = 2 },
    svg.circle { radius = 44, stroke = tier.color, strokeWidth = 3, dash = tier.storm and "4 4" or "12 5",
                 glow = { tier.color, blur = 2 } } })
  picture("net" .. number, art.net(tier))
  for seat = 0, #gear.seat_colors do
    picture(("%sshot%d_%d"):format(short:lower(), number, seat), art.shot(tier, gear.seat_colors[seat]))
  end
end

for number, skill in ipairs(gear.skills) do picture("skill_icon" .. number, kit.art.figure(skill.figure, 76)) end

for number, buff in ipairs(gear.buffs) do
  local color = buff.color
  picture("buff_icon" .. number, { size = { 96, 96 },
    svg.circle { inset = 4, fill = svg.radial { svg.lighten(color, 0.7), color, svg.darken(color, 0.5) },
                 stroke = "#e8f8ff", strokeWidth = 4 },
    svg.figure { buff.figure, size = 60, shadow = true } })
  if number <= (gear.appear_tips or #gear.buffs) then
    -- Announces a fish that carries this buff.
    picture("fishtip_" .. number, appear_tip(buff.figure, color))
  end
end
-- And those of the rare ones, by their spawn tags.
for _, tip in ipairs(gear.rare_tips or {}) do picture("fishtip_" .. tip.tag, appear_tip(tip.figure, tip.color)) end

for n, color in ipairs { "#ffc233", "#ff6a3d", "#b58cff" } do
  picture("flicker" .. n, { size = { 240, 135 }, scale = 1,
    svg.rect { fill = svg.radial { { 0.45, svg.alpha(color, 0) }, color, radius = 0.72 } } })
end

picture("lock_glow", { size = { 120, 120 }, svg.group { glow = { "#7cf5ff", blur = 2 },
  svg.circle { radius = 30, stroke = "#e8ffff", strokeWidth = 4 },
  each(4, function(n)
    return svg.polygon { { 56, 6 }, { 64, 6 }, { 60, 30 }, rotate = n * 90, fill = "#e8ffff" }
  end) } })

picture("warning_plate", { size = { 640, 130 },
  svg.rect { at = { 320, 65 }, size = { 620, 104 }, radius = 24, stroke = "#ffd24a", strokeWidth = 4,
             fill = svg.linear { "#5a0a0af0", "#a0141af0", "#5a0a0af0", angle = 0 }, glow = { "#ff2a1a", blur = 6 } } })

art.common()
end

