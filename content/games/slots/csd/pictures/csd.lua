-- Csd's pictures: its symbols on lacquer plates, the blurred strip of a spinning cell, the festive sky by
-- night and the free game's clouds, the red-gold cabinet with its nine line lights, the nine line pictures,
-- the anticipation cover, the firecrackers of the gold wild, the ingots, the character and the banner.
local art = require "games.slots.common.art"
local theme = require "games.slots.csd.theme"

local GOLD, INK = art.gold, art.ink
local W, H = theme.CELL_W, theme.CELL_H

-- The symbols, by their picture ids.
for id, symbol in pairs(theme.symbols) do
  local path = "Art/GameView_Plist_GameView_Plist_" .. symbol.picture .. ".png"
  if id == 11 or id == 12 then
    picture(path, art.lettered(symbol.word, symbol.tile, symbol.figure))
  else
    picture(path, art.symbol(symbol.figure, symbol.tile, symbol.word))
  end
end

-- A spinning cell: streaks of the symbols' colours running down a dark lacquer, two cells tall and the same
-- in both halves, so that it scrolls without a seam.
do
  local shapes = { size = { W, 2 * H }, svg.rect { fill = "#240404" } }
  local colours = { "#e0a400", "#d81e2a", "#2c8a3a", "#1f6aa8", "#c98a0e" }
  for half = 0, 1 do
    local y = half * H
    for k = 0, 4 do
      table.insert(shapes, svg.rect { at = { 18 + k * 26, y + H / 2 }, size = { 16, H * 0.8 }, radius = 8,
                                      fill = svg.linear { svg.alpha(colours[k + 1], 0), svg.alpha(colours[k + 1], 0.7),
                                                          svg.alpha(colours[k + 1], 0) }, blur = 2 })
    end
    table.insert(shapes, svg.figure { "coin", at = { W / 2, y + H / 2 }, size = 64, opacity = 0.3, blur = 3, scale = { 1, 1.5 } })
  end
  picture("Art/GameView_Plist_GameView_Plist_6.png", shapes)
end

-- The sky by night with fireworks (the normal look) and by day with clouds (the free game's).
local function sky(top, bottom, light)
  return { size = { 1334, 750 },
    svg.rect { fill = svg.linear { top, bottom } },
    svg.rays { at = { 667, 300 }, radius = 1000, count = 28, fill = svg.radial { light .. "30", light .. "00" } },
    svg.rect { at = { 667, 735 }, size = { 1334, 60 }, fill = svg.linear { "#00000000", "#00000090" } } }
end
picture("csd_bg-1", sky("#2a0614", "#7a0e18", "#ffb040"))
picture("csd_bg-2", sky("#6a0a0a", "#e0501a", "#ffe27a"))

local function firework(x, y, r, colour)
  local rays = svg.rays { at = { x, y }, radius = r, inner = r * 0.25, count = 18, fill = svg.radial { "#ffffff", colour .. "00" } }
  return { rays, svg.circle { at = { x, y }, radius = r * 0.12, fill = "#fff7d0", glow = colour } }
end
picture("csd_night", { size = { 1334, 750 },
  firework(140, 150, 90, "#ffcf40"), firework(1200, 120, 110, "#ff5a5a"), firework(1060, 330, 60, "#ffd0ff"),
  firework(260, 420, 70, "#7affd0"),
  svg.circle { at = { 1110, 90 }, radius = 40, fill = svg.radial { "#fff8d8", "#f4d070" }, glow = "#fff0b0" } })

local function cloud(x, y, s)
  return svg.group { move = { 0, 0 },
    svg.ellipse { at = { x, y }, size = { 220 * s, 70 * s }, fill = "#fff3e0d0" },
    svg.ellipse { at = { x - 50 * s, y - 24 * s }, size = { 110 * s, 80 * s }, fill = "#fff6e8e0" },
    svg.ellipse { at = { x + 40 * s, y - 30 * s }, size = { 130 * s, 90 * s }, fill = "#fffaf0e8" } }
end
picture("csd_clouds", { size = { 1334, 750 },
  cloud(160, 140, 1.1), cloud(1180, 110, 1.3), cloud(640, 70, 0.8), cloud(90, 640, 1.2), cloud(1250, 620, 1.0),
  svg.rays { at = { 667, 360 }, radius = 800, count = 20, fill = svg.radial { "#fff2a040", "#fff2a000" } } })

-- The cabinet: a red lacquer frame in gold, its reels' window dark.
do
  local CW, CH = 5 * W + 140, 3 * H + 70
  picture("csd_cabinet", art.cabinet(CW, CH, "#a0101a", { 5 * W + 12, 3 * H + 12 }))
end

-- A line's light: a lamp with the line's number, lit by colour from code.
for n = 1, 9 do
  picture("csd_light_" .. n, { size = { 38, 28 },
    svg.rect { inset = 2, radius = 12, fill = svg.radial { "#fff6c0", "#f0b020", "#a05a00" }, stroke = "#fff3c8", strokeWidth = 2 },
    svg.text { tostring(n), at = { 19, 21 }, size = 19, fill = "#6a1000" } })
end

-- The nine lines: each runs from its left light through its cells to its right light, and its picture's
-- head (or, for the rising lines, its foot) is level with the lights.
local LINE_COLOURS = { "#ffd23a", "#ff5a3a", "#6aff6a", "#3ad2ff", "#ff7ae0", "#ffa030", "#a0ff3a", "#ff3a7a", "#c07aff" }
for n = 1, 9 do
  art.payline("Art/line" .. n .. ".png", { line = theme.PAYLINES[n], rows = theme.ROW_Y, cell = W, x = theme.LIGHT_X, inset = 14,
                                          y = theme.light_y(n), colour = LINE_COLOURS[n], ink = "#40100a" })
end

-- The cover that keeps a cell waiting for the third scatter, the dimming of cells off the line, and a
-- winning cell's glow.
picture("csd_anticipation", { size = { W, H },
  svg.rect { inset = 4, radius = 16, fill = "#ffb00018", stroke = "#ffe27a", strokeWidth = 6, glow = { "#ffb000", blur = 6 } } })
picture("csd_dim", { size = { W, H }, svg.rect { inset = 2, radius = 12, fill = "#000000a0" } })
picture("csd_cell_glow", { size = { W + 20, H + 20 },
  svg.rect { inset = 8, radius = 18, fill = "#00000000", stroke = "#fff3a0", strokeWidth = 5, glow = { "#ffcf40", blur = 5 } } })

-- The gold wild's firecrackers, the ingot of the free game and the bright ingot over a column of gold wilds.
picture("csd_firecrackers", { size = { 120, 200 },
  svg.line { { 60, 0, 60, 40 }, stroke = "#c09020", strokeWidth = 4 },
  svg.figure { "firecracker", at = { 40, 80 }, size = 70, rotate = -20 },
  svg.figure { "firecracker", at = { 80, 120 }, size = 70, rotate = 15 },
  svg.figure { "firecracker", at = { 45, 160 }, size = 66, rotate = -10 } })
local function ingot(size, glow)
  return { size = { size, size * 0.8 },
    svg.ellipse { at = { size / 2, size * 0.5 }, size = { size * 0.9, size * 0.42 }, fill = kit.gradient "gold",
                  stroke = "#8a5a00", strokeWidth = 3, glow = glow },
    svg.ellipse { at = { size / 2, size * 0.38 }, size = { size * 0.46, size * 0.34 }, fill = svg.radial { "#fff6c0", "#e0a400" },
                  stroke = "#8a5a00", strokeWidth = 2 },
    -- The blessing stamped on every ingot is its ornament, not words to read.
    svg.text { "福", sign = true, at = { size / 2, size * 0.62 }, size = size * 0.18, fill = "#a0101a" } }
end
picture("csd_ingot", ingot(220, "#ffe27a"))
picture("csd_bright_ingot", { size = { W, 3 * H },
  svg.rect { inset = 4, radius = 20, fill = svg.linear { "#fff2a060", "#ffb00030", "#fff2a060" }, stroke = "#fff3a0", strokeWidth = 5,
             glow = { "#ffcf40", blur = 10 } },
  svg.group { move = { 0, -110 }, table.unpack(ingot(W - 20)) } })

-- The character who announces the totals, and the banner of a free game.
picture("csd_character", { size = { 300, 300 },
  svg.circle { at = { 150, 150 }, radius = 140, fill = svg.radial { "#fff2a0c0", "#ffb00000" } },
  svg.figure { "person-with-crown", at = { 150, 140 }, size = 230, shadow = { color = "#000000a0", blur = 4, y = 6 } } })
picture("csd_amount_plate", art.ribbon(360, 90, "#b8141e"))
picture("csd_free_banner", art.ribbon(640, 170, "#b8141e"))
