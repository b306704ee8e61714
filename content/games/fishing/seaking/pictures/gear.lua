-- SeaKing's pictures: the lineage's, the drill's, and the storm gun and the fire storm's flames.
require "games.fishing.common.lineage.pictures"(require "games.fishing.seaking.gear",
                                                require "games.fishing.seaking.species", "SK")

local INK = "#1a1430"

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
