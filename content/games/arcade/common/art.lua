-- What the arcade cabinets share: a bright cabinet with a marquee of bulbs, and the shine of a lit lamp.
local art = {}

-- A cabinet's body `size` wide and high: a lacquered frame with gold trim and a row of bulbs round it.
function art.cabinet(size, lacquer)
  local w, h = size[1], size[2]
  local bulbs = {}
  local step = 30
  local function row(x0, y0, x1, y1)
    local length = math.sqrt((x1 - x0) ^ 2 + (y1 - y0) ^ 2)
    local count = math.floor(length / step)
    for i = 0, count - 1 do
      local t = i / count
      local lit = (#bulbs % 2 == 0)
      table.insert(bulbs, svg.circle { at = { x0 + (x1 - x0) * t, y0 + (y1 - y0) * t }, radius = 5,
        fill = svg.radial { lit and "#fffbe0" or "#ffd36a", lit and "#ffb21e" or "#c26a10" },
        glow = lit and { "#ffd860", 5 } or nil })
    end
  end
  local e = 16
  row(e, e, w - e, e); row(w - e, e, w - e, h - e); row(w - e, h - e, e, h - e); row(e, h - e, e, e)
  return { size = size,
    svg.rect { inset = 2, radius = 40, fill = "#00000080", move = { 0, 8 }, blur = 6 },
    svg.rect { inset = 2, radius = 40, fill = svg.linear { lacquer[1], lacquer[2], lacquer[3] },
               stroke = kit.gradient "gold", strokeWidth = 5 },
    svg.rect { inset = 30, radius = 26, fill = svg.radial { "#2a0e4a", "#12052a", radius = 0.8 },
               stroke = "#ffe08a", strokeWidth = 3 },
    svg.rect { inset = 38, radius = 20, fill = "none", stroke = "#ffffff22", strokeWidth = 2 },
    bulbs }
end

-- The glow round a lit lamp of `size`.
function art.lamp_glow(size, color)
  return { size = { size, size },
    svg.rect { inset = 3, radius = size * 0.2, fill = "none", stroke = color or "#fff06a", strokeWidth = 6,
               glow = { color or "#ffd020", 8 } },
    svg.rect { inset = 8, radius = size * 0.16, fill = svg.radial { "#fff6b000", "#fff6b060" } } }
end

return art
