-- Every picture that the code names by number: the areas, the board's letters and result pictures, and the
-- parts of the wheel's endings.
local art = require "games.wheels.common.art"
local FIGURES = require "games.wheels.jssk.figures"

-- The speed wheel's ground: streaks of speed along both sides and a chequered band under the table; a stopwatch
-- stands at either side.
local function speed_ground()
  local shapes = { svg.circle { at = { 667, 395 }, radius = 330, fill = svg.radial { "#ffcf6a40", "#ffcf6a00" } } }
  for n = 0, 11 do
    local left = n % 2 == 0
    local length = 70 + (n * 37) % 60
    local y = 150 + n * 36
    local x = left and 20 + (n * 17) % 50 + length / 2 or 1314 - (n * 17) % 50 - length / 2
    table.insert(shapes, svg.rect { at = { x, y }, size = { length, 3 + n % 3 }, radius = 2, opacity = 0.5,
                                    fill = svg.linear { left and "#ffd9a000" or "#ffd9a0", left and "#ffd9a0" or "#ffd9a000", angle = 90 } })
  end
  local SQUARE = 18
  for column = 0, math.ceil(1334 / SQUARE) do
    for row = 0, 1 do
      if (column + row) % 2 == 0 then
        table.insert(shapes, svg.rect { at = { column * SQUARE + SQUARE / 2, 598 + row * SQUARE }, size = { SQUARE, SQUARE },
                                        fill = "#fff3cf", opacity = 0.22 })
      end
    end
  end
  return shapes
end
picture("bg_result@2x", kit.art.background("ruby", speed_ground()))
art.side_pictures("ground", { svg.figure { "stopwatch", at = { 78, 380 }, size = 104, rotate = -14, opacity = 0.85 } },
                  { svg.figure { "stopwatch", at = { 1256, 380 }, size = 104, rotate = 14, opacity = 0.85 } })

for area = 0, 14 do
  picture("area_" .. area, art.area_badge(area, FIGURES, 96))
  picture("images/lottery" .. area, art.area_badge(area, FIGURES, 64))
end
local function whole(mark, colour)
  return { size = { 64, 64 }, svg.circle { inset = 3, fill = svg.radial { colour, "#2a0a3a" }, stroke = kit.gradient "gold", strokeWidth = 3 },
           svg.text { mark, at = { 32, 36 }, size = 34, fill = kit.gradient "gold", outline = "#2a0a00", outlineWidth = 2 } }
end
picture("images/lottery100", whole("✕", "#ff4a5a"))
picture("images/lottery-100", whole("★", "#ffc83d"))

for _, sum in ipairs(art.special_sums()) do
  local mark = art.special_mark(sum)
  picture("images/icon_letter_" .. sum, { size = { 64, 40 },
    svg.rect { inset = 2, radius = 18, fill = sum == 0 and "#2a165ccc" or svg.linear { "#7a4fe0", "#2a165c" },
               stroke = "#ffdf7e", strokeWidth = 2 },
    svg.text { mark, sign = true, at = { 32, 22 }, size = #mark > 2 and 18 or 24, fill = kit.gradient "gold", fit = 56 } })
end

-- The won areas of a row or of a column, side by side on a strip that fits the middle of the wheel.
local STRIP = { 260, 64 }
local function strip(areas)
  local shapes = { svg.rect { inset = 1, radius = 18, fill = "#140a30e6", stroke = "#ffdf7e", strokeWidth = 2 } }
  local step = 56
  for i, area in ipairs(areas) do
    local x = STRIP[1] / 2 + (i - (#areas + 1) / 2) * step
    for _, shape in ipairs(art.badge_shapes(area, FIGURES, 50, nil, { x, STRIP[2] / 2 })) do table.insert(shapes, shape) end
  end
  return { size = STRIP, table.unpack(shapes) }
end
for row = 0, 2 do picture("images/resultBg" .. row, strip({ row * 5, row * 5 + 1, row * 5 + 2, row * 5 + 3 })) end
for first = 0, 9 do
  local column = {}
  for area = first, 14, 5 do table.insert(column, area) end
  picture("images/resultline" .. first, strip(column))
end
for column = 0, 4 do picture("images/resultline0" .. column, art.area_badge(column, FIGURES, 160)) end

for i, name in ipairs(art.row_names) do
  local colours = art.rows[i]
  picture(name .. "HalfCircle", { size = { 132, 264 },
    svg.path { "M132 4 A128 128 0 0 0 132 260 Z", fill = svg.linear { colours[1], colours[2], angle = 90 },
               stroke = kit.gradient "gold", strokeWidth = 4 } })
end

-- The draw's celebrations, frame by frame: a chase of bulbs round the hub while a plain draw runs; a star that
-- glints in turning rays for a special one; and the sparks and ribbons they throw.
local CHASE_FRAMES, CHASE_BULBS = 8, 16
for frame = 1, CHASE_FRAMES do
  local shapes = { size = { 240, 240 },
    svg.circle { radius = 104, fill = "none", stroke = "#ffdf7e66", strokeWidth = 3 } }
  for i = 0, CHASE_BULBS - 1 do
    local a = math.rad(i * 360 / CHASE_BULBS)
    local at = { 120 + 104 * math.sin(a), 120 - 104 * math.cos(a) }
    local lit = (i + frame) % 4 == 0
    local near = (i + frame) % 4 == 1
    table.insert(shapes, svg.circle { at = at, radius = lit and 9 or 6,
      fill = lit and svg.radial { "#ffffff", "#ffe066" } or near and "#ffb347cc" or "#7a3a1a99",
      glow = lit and { color = "#ffe066", blur = 5 } or nil })
  end
  picture("anim/chase" .. frame, shapes)
end

picture("anim/rays", { size = { 420, 420 },
  svg.rays { radius = 206, inner = 40, count = 16, fill = svg.radial { "#fff3b0cc", "#ffb30000" } } })

local STAR_FRAMES = 6
for frame = 1, STAR_FRAMES do
  local a = math.rad((frame - 1) * 360 / STAR_FRAMES)
  local glint = { 100 + 56 * math.sin(a), 100 - 56 * math.cos(a) }
  picture("anim/star" .. frame, { size = { 200, 200 },
    svg.circle { radius = 70 + frame % 2 * 4, fill = svg.radial { "#ffe06688", "#ffe06600" } },
    svg.star { radius = 64, inner = 27, fill = kit.gradient "gold", stroke = "#7a3a00", strokeWidth = 4,
               shadow = { color = "#00000080", blur = 3, y = 3 } },
    svg.star { radius = 40, inner = 17, fill = svg.linear { "#fffbe0", "#ffd25a" } },
    svg.star { at = glint, radius = 18, inner = 3, points = 4, fill = "#ffffff", glow = { color = "#fff3b0", blur = 4 } } })
end

picture("anim/spark", { size = { 32, 32 }, svg.star { radius = 15, inner = 3, points = 4, fill = "#ffffff" } })
picture("anim/ribbon", { size = { 14, 32 }, svg.rect { inset = 1, radius = 3, fill = "#ffffff" } })
