-- What a themed room of the classic machine is dressed in: its twelve symbols, its hall, its cabinet, its
-- pay-table pages and the pager's buttons, all from the theme's table.
local art = require "games.slots.common.art"
local paytable = require "games.slots.common.paytable"

local M = {}

-- The jackpot symbol says BONUS where it also opens the theme's bonus game.
function M.symbols(prefix, theme)
  for n = 1, 9 do picture(prefix .. n, art.symbol(theme.figures[n], theme.tiles[n])) end
  picture(prefix .. 10, art.symbol(theme.figures[10], theme.tiles[10], art.FREE))
  picture(prefix .. 11, art.lettered(art.WILD, theme.tiles[11], theme.figures[11]))
  picture(prefix .. 12, art.symbol(theme.figures[12], theme.tiles[12], theme.bonus and art.BONUS or art.JACKPOT))
end

-- A hall: the theme's colours in a glow, with its figures faint in the corners.
function M.hall(name, light, dark, figures)
  local shapes = { size = { 1334, 750 },
    svg.rect { fill = svg.radial { light, { 0.55, dark }, "#05030a", at = { 0.5, 0.42 }, radius = 0.9 } },
    svg.rays { at = { 667, 330 }, radius = 1000, count = 22, fill = svg.radial { "#ffe7a020", "#ffe7a000" } } }
  local corners = { { 110, 120 }, { 1224, 120 }, { 110, 640 }, { 1224, 640 } }
  for k, at in ipairs(corners) do
    table.insert(shapes, svg.figure { figures[(k - 1) % #figures + 1], at = at, size = 130, opacity = 0.3 })
  end
  picture(name, shapes)
end

-- A cabinet in gold around the reels, with the theme's figure at each corner.
function M.cabinet(name, colour, figure)
  local W, H = 980, 620
  local shapes = { size = { W, H },
    svg.rect { inset = 4, radius = 40, fill = kit.gradient "gold", shadow = { color = "#000000aa", blur = 10, y = 8 } },
    svg.rect { inset = 16, radius = 32, fill = svg.linear { svg.lighten(colour, 0.25), svg.darken(colour, 0.45) } },
    svg.rect { inset = 28, radius = 20, fill = kit.gradient "gold" },
    svg.rect { at = { W / 2, H / 2 }, size = { 912, 552 }, radius = 12, fill = "#1a0806" } }
  for _, at in ipairs { { 40, 40 }, { W - 40, 40 }, { 40, H - 40 }, { W - 40, H - 40 } } do
    table.insert(shapes, svg.figure { figure, at = at, size = 62, shadow = true })
  end
  picture(name, shapes)
end

-- A cabinet under lights: gold bevels and a row of bulbs.
function M.lit_cabinet(colour)
  local W, H = 980, 620
  local shapes = { size = { W, H },
    svg.rect { inset = 4, radius = 44, fill = kit.gradient "gold", shadow = { color = "#000000aa", blur = 10, y = 8 } },
    svg.rect { inset = 16, radius = 36, fill = svg.linear { svg.lighten(colour, 0.2), svg.darken(colour, 0.5) } },
    svg.rect { inset = 30, radius = 24, fill = kit.gradient "gold" },
    svg.rect { at = { W / 2, H / 2 }, size = { 912, 552 }, radius = 14, fill = "#1a0806" } }
  for k = 0, 18 do
    local x = 50 + k * 49
    table.insert(shapes, svg.circle { at = { x, 22 }, radius = 7, fill = svg.radial { "#ffffff", "#ffd24a" }, glow = "#ffe27a" })
    table.insert(shapes, svg.circle { at = { x, H - 22 }, radius = 7, fill = svg.radial { "#ffffff", "#ffd24a" }, glow = "#ffe27a" })
  end
  return shapes
end

function M.pager(pages, theme, back, finish)
  paytable.pages { name = pages, colour = theme.colour, figures = theme.figures, bonus = theme.bonus }
  picture(back, art.plate(220, 64, finish, 28))
  picture(back .. "11", { size = { 80, 120 },
    svg.polygon { 14, 8, 72, 60, 14, 112, fill = kit.gradient "gold", stroke = "#7a4a00", strokeWidth = 3, shadow = true } })
end

return M
