local art = require "games.fishing.common.gear_art"
local gear = require "games.fishing.seaking.gear"

local INK = "#1a1430"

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
  for seat = 0, 3 do picture(("skshot%d_%d"):format(number, seat), art.shot(tier, gear.seat_colors[seat])) end
end

for number, skill in ipairs(gear.skills) do picture("skill_icon" .. number, kit.art.figure(skill.figure, 76)) end

for number, buff in ipairs(gear.buffs) do
  local color = buff.color
  picture("buff_icon" .. number, { size = { 96, 96 },
    svg.circle { inset = 4, fill = svg.radial { svg.lighten(color, 0.7), color, svg.darken(color, 0.5) },
                 stroke = "#e8f8ff", strokeWidth = 4 },
    svg.figure { buff.figure, size = 60, shadow = true } })
  if number <= 7 then
    -- Announces a fish that carries this buff.
    picture("fishtip_" .. number, { size = { 520, 110 },
      svg.rect { at = { 260, 55 }, size = { 500, 80 }, radius = 40, stroke = "#e8f8ff", strokeWidth = 3,
                 fill = svg.linear { svg.alpha(svg.darken(color, 0.7), 0), svg.darken(color, 0.55), svg.darken(color, 0.55),
                                     svg.alpha(svg.darken(color, 0.7), 0), angle = 0 }, glow = { color, blur = 4 } },
      svg.circle { at = { 70, 55 }, radius = 46, fill = svg.radial { svg.lighten(color, 0.7), color }, stroke = "#ffffff",
                   strokeWidth = 3 },
      svg.figure { buff.figure, at = { 70, 55 }, size = 62 } })
  end
end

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

require("games.fishing.common.special_guns").pictures()

-- The storm gun: a coil housing, and the eel that looks out of its barrel and discharges along it.
picture("eel_gun", { size = { 170, 150 }, svg.group { shadow = true,
  svg.circle { at = { 85, 92 }, radius = 54, fill = svg.radial { "#d8d0ff", "#6a4ae0", "#20105a" }, stroke = INK, strokeWidth = 2 },
  each(6, function(n)
    return svg.sector { at = { 85, 92 }, radius = 66, inner = 54, from = n * 60 + 8, to = n * 60 + 46,
                        fill = svg.linear { "#fff3b8", "#f0b030", "#9a5c08" }, stroke = INK, strokeWidth = 1 }
  end),
  svg.circle { at = { 85, 92 }, radius = 26, fill = svg.radial { "#ffffff", "#9af0ff", "#3a6aff" }, glow = { "#7cf5ff", blur = 4 } } } })

picture("eel_barrel", { size = { 70, 150 }, svg.group { shadow = true,
  svg.rect { at = { 35, 84 }, size = { 40, 120 }, radius = 8, stroke = INK, strokeWidth = 1.5,
             fill = svg.linear { "#3a2a8a", "#b8a8ff", "#6a4ae0", "#2a1a6a", angle = 90 } },
  each(4, function(n)
    return svg.rect { at = { 35, 40 + n * 22 }, size = { 46, 6 }, radius = 3, fill = "#f0b030", stroke = INK, strokeWidth = 1 }
  end),
  -- The eel's head at the muzzle.
  svg.ellipse { at = { 35, 22 }, size = { 34, 40 }, fill = svg.linear { "#c8ff9a", "#3ab86a", "#0a5a3a" }, stroke = INK,
                strokeWidth = 1.5 },
  each({ -1, 1 }, function(side)
    return svg.circle { at = { 35 + side * 8, 16 }, radius = 4, fill = "#fff46a", stroke = INK, strokeWidth = 1 }
  end) } })

-- Flames that lick round a cannon in the fire storm.
picture("firestorm_ring", { size = { 220, 220 }, scale = 1, svg.group { blur = 1.5,
  svg.circle { radius = 78, fill = svg.radial { { 0.55, "#ff4a1a00" }, "#ff7a1ab0", "#ff3a0a00" } },
  each(14, function(n)
    return svg.path { "M110 42 Q122 18 110 0 Q100 20 110 42Z", rotate = n * (360 / 14),
                      fill = svg.linear { "#fff2a0", "#ff9a2a", "#ff3a0a00" } }
  end) } })
