-- The horse race's pictures: the ground, the course (its field, rails, grandstand, starting gate and finish),
-- the six horses in their silks, and the board's pieces.
local horses = require "games.arcade.horse_racing.horses"

local gold = kit.gradient "gold"

-- The ground behind the board: an evening sky over the grandstand, its lights and the turf in front.
picture("BeiJing", { size = { 1334, 750 },
  svg.rect { size = { 1334, 750 }, at = { 667, 375 }, fill = svg.linear { "#0c1c40", "#1d4a7a", "#3a7ab0", angle = 0 } },
  svg.circle { at = { 667, 330 }, radius = 560, fill = svg.radial { "#ffe6a038", "#ffe6a000" } },
  -- The stand: its roof on pillars, the tiers and the crowd.
  svg.path { "M0 190 L1334 190 L1334 236 L0 236 Z", fill = "#16284a" },
  svg.path { "M-20 150 Q667 110 1354 150 L1354 196 Q667 160 -20 196 Z", fill = svg.linear { "#f4f4f8", "#a8b0c8" } },
  svg.group(each(11, function(i)
    return svg.rect { size = { 10, 150 }, at = { (i - 1) * 133.4, 265 }, fill = "#0c1a36" }
  end)),
  svg.group(each(4, function(row)
    return svg.group(each(90, function(i)
      local colours = { "#ff7a7a", "#ffd86a", "#8ad8ff", "#ffffff", "#b08aff", "#8affb0" }
      return svg.circle { at = { (i - 0.5) * 14.9 + (row % 2) * 7, 250 + row * 24 }, radius = 5,
                          fill = colours[(i * 5 + row) % 6 + 1], opacity = 0.7 }
    end))
  end)),
  svg.rect { size = { 1334, 12 }, at = { 667, 346 }, fill = "#e8e8f0" },
  svg.group(each(26, function(i)
    return svg.circle { at = { (i - 0.5) * 52, 206 }, radius = 4, fill = "#fff4c0", glow = { "#ffd860", 6 } }
  end)),
  -- Flags on the roof, none in the middle, where the title stands over the roof on a wide screen.
  svg.group(each(7, function(i)
    local x = 100 + (i - 1) * 189
    local colours = { "#e8283a", "#ffffff", "#1f5ad8", "#ffd23a", "#1f9a4a", "#1a1a1a", "#ff8a1a" }
    if i == 4 then return svg.group {} end
    return svg.group {
      svg.line { { x, 130 }, { x, 80 }, stroke = "#d0d6e0", strokeWidth = 3 },
      svg.path { ("M%g 80 l34 8 l-34 8 Z"):format(x), fill = colours[i] } }
  end)),
  -- The turf with its mown stripes, and the rail.
  svg.rect { size = { 1334, 400 }, at = { 667, 552 }, fill = svg.linear { "#2f8f4a", "#1a5a30" } },
  svg.group(each(10, function(i)
    return svg.rect { size = { 1334, 20 }, at = { 667, 362 + i * 40 }, fill = "#ffffff0a" }
  end)),
  svg.rect { size = { 1334, 6 }, at = { 667, 366 }, fill = "#ffffff" },
  svg.rect { size = { 1334, 750 }, at = { 667, 375 }, fill = svg.radial { "#00000000", "#00000066", radius = 0.8 } } })

-- The course, at a scale of 1: 6240 wide and 2745.6 high, the centre at (3120, 1372.8). In the track's own
-- units (y up) the lanes run along the top at y 755 to 1130, down the right-hand side at x 2035 to 2410, and
-- back along the bottom at y -763 to -1138 to the finish at x -1790.
local W, H = 6240, 2745.6
local function X(x) return x + W / 2 end
local function Y(y) return H / 2 - y end
local TOP, RIGHT, BOTTOM, HALF, BEND = Y(942.5), X(2222), Y(-950), 330, 520

-- The course's middle line, or an edge `offset` outwards of it.
local function course(offset)
  local top, right, bottom, r = TOP - offset, RIGHT + offset, BOTTOM + offset, BEND + offset
  return ("M0 %g H%g A%g %g 0 0 1 %g %g V%g A%g %g 0 0 1 %g %g H0"):format(top, right - r, r, r, right, top + r,
    bottom - r, r, r, right - r, bottom)
end

picture("track_ground", { size = { W, H }, scale = 0.5,
  svg.rect { size = { W, H }, at = { W / 2, H / 2 }, fill = "#2f7d32" },
  -- The field's mown stripes.
  svg.group(each(26, function(i)
    return svg.rect { size = { 120, H }, at = { (i - 0.5) * 240, H / 2 }, fill = "#ffffff0c" }
  end)),
  -- The infield: a lake, flower beds and a horseshoe of hedges.
  svg.ellipse { at = { X(-600), Y(0) }, size = { 1500, 640 }, fill = svg.radial { "#6ad0ff", "#1f7ab8" }, stroke = "#d8f0ff",
                strokeWidth = 10 },
  svg.ellipse { at = { X(-820), Y(60) }, size = { 300, 70 }, fill = "#ffffff50" },
  svg.path { ("M%g %g a420 420 0 1 1 0.1 0"):format(X(1100) - 420, Y(0)), fill = "none", stroke = "#1f5a22", strokeWidth = 70 },
  svg.group(each(40, function(i)
    local t = (i - 1) / 39 * math.pi * 1.6 + math.pi * 0.7
    local colours = { "#ff5a7a", "#ffd23a", "#ffffff", "#c86aff" }
    return svg.circle { at = { X(1100) + math.cos(t) * 420, Y(0) + math.sin(t) * 420 }, radius = 18,
                        fill = colours[(i - 1) % 4 + 1] }
  end)),
  svg.figure { "trophy", at = { X(1100), Y(0) }, size = 360 },
  svg.group(each(9, function(i)
    return svg.circle { at = { X(-2700 + i * 40), Y(-380 + (i % 3) * 260) }, radius = 90, fill = "#1e5f22", stroke = "#174a1a",
                        strokeWidth = 8 }
  end)),
  -- Trees outside the bend.
  svg.group(each(8, function(i)
    return svg.circle { at = { X(2880 + (i % 2) * 120), Y(1000 - i * 260) }, radius = 100 + (i % 3) * 14,
                        fill = svg.radial { "#4aa84a", "#1f5f24" }, stroke = "#163f18", strokeWidth = 6 }
  end)),
  -- The dirt of the course, with its furrows and lane marks.
  svg.path { course(0), fill = "none", stroke = "#8a5a2a", strokeWidth = 2 * HALF + 24 },
  svg.path { course(0), fill = "none", stroke = svg.linear { "#d9a86a", "#c8935a" }, strokeWidth = 2 * HALF },
  svg.group(each(5, function(i)
    return svg.path { course(HALF - i * 110), fill = "none", stroke = "#b07a44", strokeWidth = 4, dash = "40 60" }
  end)),
  -- The finish line, chequered across the lanes.
  svg.group(each(16, function(i)
    return svg.group(each(2, function(j)
      return svg.rect { size = { 40, 41.25 }, at = { X(-1790) - 20 + (j - 1) * 40, BOTTOM - HALF + (i - 0.5) * 41.25 },
                        fill = (i + j) % 2 == 0 and "#ffffff" or "#1a1a1a" }
    end))
  end)),
  -- Distance posts along the inside.
  svg.group(each(9, function(i)
    return svg.circle { at = { X(-2400 + i * 480), TOP + HALF + 30 }, radius = 14, fill = "#ff3a3a", stroke = "#ffffff", strokeWidth = 4 }
  end)) })

-- The rails on both sides of the course, drawn over the horses.
local function rail(offset)
  return svg.group {
    svg.path { course(offset), fill = "none", stroke = "#00000040", strokeWidth = 14, move = { 0, 8 } },
    svg.path { course(offset), fill = "none", stroke = "#ffffff", strokeWidth = 10 },
    svg.path { course(offset), fill = "none", stroke = "#d0d6e0", strokeWidth = 10, dash = "6 120" } }
end
picture("track_rails", { size = { W, H }, scale = 0.5, rail(-HALF - 6), rail(HALF + 6) })

-- The grandstand along the top: the crowd on its tiers under a striped awning, flags above.
picture("track_stands", { size = { W, 330 }, scale = 0.5,
  svg.rect { size = { W, 330 }, at = { W / 2, 165 }, fill = svg.linear { "#2a1a3a", "#4a3a5a" } },
  svg.group(each(48, function(i)
    return svg.group {
      svg.rect { size = { 130, 70 }, at = { (i - 0.5) * 130, 35 }, fill = i % 2 == 0 and "#e8283a" or "#ffffff" },
      svg.path { ("M%g 70 q32.5 26 65 0 q32.5 26 65 0"):format((i - 1) * 130), fill = i % 2 == 0 and "#e8283a" or "#ffffff" },
      svg.line { { (i - 0.5) * 130, 0 }, { (i - 0.5) * 130, -10 }, stroke = "#ffffff", strokeWidth = 3 } }
  end)),
  svg.group(each(5, function(row)
    return svg.group(each(200, function(i)
      local colours = { "#ff6a6a", "#ffd24a", "#6ad0ff", "#ffffff", "#9a6aff", "#6aff9a", "#ff9a3a" }
      local x, y = (i - 0.5) * 31.2 + (row % 2) * 15, 118 + row * 36
      return svg.group {
        svg.rect { size = { 24, 20 }, at = { x, y + 14 }, radius = 8, fill = svg.darken(colours[(i * 3 + row) % 7 + 1], 0.25) },
        svg.circle { at = { x, y }, radius = 10, fill = ({ "#f2c9a0", "#c8905a", "#8a5a3a", "#f8dcc0" })[(i + row) % 4 + 1] } }
    end))
  end)),
  svg.rect { size = { W, 16 }, at = { W / 2, 322 }, fill = "#f0f0f0" },
  svg.group(each(40, function(i)
    return svg.rect { size = { 10, 260 }, at = { (i - 0.5) * 156, 200 }, fill = "#2a1a3a" }
  end)) })

-- The starting gate in front of the six horses' noses: its beams above and below the lanes and a door for each
-- lane, closed, and swung open with the light gone green.
local function gate(open)
  local shapes = { size = { 120, 620 } }
  local metal = svg.linear { "#f4f6fa", "#a8b0c0", angle = 90 }
  table.insert(shapes, svg.rect { size = { 116, 34 }, at = { 60, 20 }, radius = 8, fill = "#1f6a3a", stroke = "#ffffff", strokeWidth = 3 })
  table.insert(shapes, svg.circle { at = { 60, 20 }, radius = 9, fill = open and "#4aff6a" or "#ff3a3a",
                                    glow = open and "#4aff6a" or "#ff3a3a" })
  table.insert(shapes, svg.rect { size = { 116, 24 }, at = { 60, 604 }, radius = 8, fill = "#1f6a3a", stroke = "#ffffff", strokeWidth = 3 })
  table.insert(shapes, svg.rect { size = { 12, 570 }, at = { 24, 312 }, fill = metal, stroke = "#5a6070", strokeWidth = 2 })
  for stall = 1, 6 do
    local y = 40 + (stall - 1) * 75 + 38
    if open then
      table.insert(shapes, svg.rect { size = { 62, 10 }, at = { 60, y - 26 }, radius = 3, fill = "#ffffff", stroke = "#c0283a",
                                      strokeWidth = 3 })
    else
      table.insert(shapes, svg.rect { size = { 14, 64 }, at = { 34, y }, radius = 3, fill = svg.linear { "#ff5a4a", "#c0182a" },
                                      stroke = "#ffffff", strokeWidth = 3 })
    end
  end
  return shapes
end
picture("track_gate", gate(false))
picture("track_gate_open", gate(true))

-- The finish: a post on each side of the course and its sign.
picture("track_finish", { size = { 180, 760 },
  svg.rect { size = { 14, 90 }, at = { 90, 60 }, fill = "#ffffff", stroke = "#a0a0b0", strokeWidth = 2 },
  svg.rect { size = { 14, 90 }, at = { 90, 710 }, fill = "#ffffff", stroke = "#a0a0b0", strokeWidth = 2 },
  svg.rect { size = { 170, 56 }, at = { 90, 30 }, radius = 10, fill = svg.linear { "#ff4a5a", "#b0102a" }, stroke = "#ffe08a",
             strokeWidth = 4 },
  svg.text { text("FINISH", "终点"), at = { 90, 32 }, size = 30, weight = "bold", fill = "#ffffff", outline = "#5a0010", outlineWidth = 2, fit = 150 } })

-- A horse seen from the side, facing right, within 240 x 170: body, neck and head, tail, the saddle cloth with
-- its number and the rider in the stable's silks. Its legs are pictures of their own, which the clips swing.
local function body(n)
  local look = horses.HORSES[n]
  local coat, dark = look.coat, svg.darken(look.coat, 0.3)
  return { size = { 240, 170 },
    svg.path { "M46 78 C20 80 12 110 18 138 C30 118 36 104 52 92 Z", fill = look.mane },
    svg.ellipse { at = { 110, 96 }, size = { 130, 62 }, fill = svg.linear { svg.lighten(coat, 0.15), coat, dark } },
    svg.path { "M150 80 L176 38 L198 30 L192 64 L172 108 L148 112 Z", fill = svg.linear { svg.lighten(coat, 0.1), coat } },
    svg.path { "M176 34 L202 24 L232 50 L228 62 L208 60 L190 54 Z", fill = coat, stroke = dark, strokeWidth = 2 },
    svg.path { "M186 28 L190 12 L198 26 Z", fill = dark },
    svg.path { "M150 82 L172 36 L182 34 L160 84 Z", fill = look.mane },
    svg.circle { at = { 208, 38 }, radius = 3, fill = "#1a0a00" },
    svg.circle { at = { 229, 56 }, radius = 2, fill = "#1a0a00" },
    svg.line { { 205, 42 }, { 170, 64 }, stroke = "#3a2410", strokeWidth = 2 },
    svg.rect { size = { 50, 36 }, at = { 104, 92 }, radius = 6, fill = look.silk, stroke = "#ffffff", strokeWidth = 3 },
    -- The rider: boot and knee, the silks bent over the withers, the arms to the reins, the cap.
    svg.path { "M108 70 L128 84 L116 96 L110 92 L118 84 L100 74 Z", fill = "#f4f4f4", stroke = "#8a8a8a", strokeWidth = 1 },
    svg.path { "M98 72 C104 50 124 34 146 34 L150 46 C132 50 118 62 112 76 Z", fill = look.silk, stroke = svg.darken(look.silk, 0.35),
               strokeWidth = 2 },
    svg.path { "M140 40 L166 58 L162 64 L136 48 Z", fill = look.sleeve },
    svg.circle { at = { 152, 26 }, radius = 12, fill = look.cap, stroke = svg.darken(look.cap, 0.35), strokeWidth = 2 },
    svg.rect { size = { 12, 5 }, at = { 164, 24 }, radius = 2, fill = look.cap } }
end

local function leg(n, far)
  local coat = far and svg.darken(horses.HORSES[n].coat, 0.28) or horses.HORSES[n].coat
  return { size = { 22, 70 },
    svg.path { "M3 0 L19 0 L15 40 L14 58 L8 58 L7 40 Z", fill = coat },
    svg.rect { size = { 10, 8 }, at = { 11, 56 }, fill = horses.HORSES[n].sock },
    svg.rect { size = { 14, 9 }, at = { 11, 64 }, radius = 2, fill = "#2a1a10" } }
end

for n = 1, 6 do
  picture("horse_body_" .. n, body(n))
  -- The number on the saddle cloth, which stays readable when the horse runs to the left.
  picture("horse_number_" .. n, { size = { 40, 30 },
    svg.text { tostring(n), at = { 20, 16 }, size = 26, weight = "bold", fill = horses.HORSES[n].number } })
  picture("horse_leg_" .. n, leg(n, false))
  picture("horse_leg_far_" .. n, leg(n, true))
end
picture("horse_shadow", { size = { 200, 30 }, svg.ellipse { at = { 100, 15 }, size = { 190, 26 }, fill = svg.radial { "#00000070", "#00000000" } } })

-- The board: a pair's area, its highlight, a history place and the chip.
picture("area", { size = { 176, 124 }, slice = 24,
  svg.rect { inset = 3, radius = 18, fill = svg.linear { "#1f6a3a", "#0e3a20" }, stroke = gold, strokeWidth = 3 },
  svg.rect { inset = 9, radius = 13, fill = svg.radial { "#ffffff22", "#ffffff00", at = { 0.5, 0.2 } } } })
picture("area_lit", { size = { 200, 148 }, slice = 36,
  svg.rect { inset = 10, radius = 24, fill = "none", stroke = "#fff06a", strokeWidth = 7, glow = { "#ffd020", 9 } } })
picture("area_pressed", { size = { 176, 124 }, slice = 24,
  svg.rect { inset = 3, radius = 18, fill = svg.linear { "#2f8a4a", "#1a5a30" }, stroke = "#fff3b0", strokeWidth = 3 } })
picture("board", { size = { 980, 470 }, slice = 40,
  svg.rect { inset = 4, radius = 34, fill = "#000000", opacity = 0.35, move = { 0, 8 }, blur = 6 },
  svg.rect { inset = 4, radius = 34, fill = svg.linear { "#6a3a1a", "#3a1a08" }, stroke = gold, strokeWidth = 6 },
  svg.rect { inset = 20, radius = 22, fill = svg.linear { "#15482a", "#0a2a16" }, stroke = "#ffe08a66", strokeWidth = 2 } })
picture("history_place", { size = { 150, 66 }, slice = 20,
  svg.rect { inset = 2, radius = 16, fill = svg.linear { "#3a1f6a", "#1a0c3a" }, stroke = "#ffdf7e", strokeWidth = 2 } })
picture("chip_button", { size = { 96, 96 },
  svg.circle { at = { 48, 48 }, radius = 44, fill = svg.radial { "#ffdf6a", "#d08a10" }, stroke = "#fff3c0", strokeWidth = 3 },
  svg.circle { at = { 48, 48 }, radius = 34, fill = "none", stroke = "#ffffff", strokeWidth = 6, dash = "10 8" },
  svg.circle { at = { 48, 48 }, radius = 27, fill = svg.radial { "#fff6c8", "#f0b030" } } })
picture("wait_banner", { size = { 620, 220 }, slice = 40,
  svg.rect { inset = 4, radius = 40, fill = "#0a1a2ae8", stroke = gold, strokeWidth = 4 } })

-- The small silks of a horse's number, for the pair labels.
for n = 1, 6 do
  local look = horses.HORSES[n]
  picture("silk_" .. n, { size = { 40, 40 },
    svg.circle { at = { 20, 20 }, radius = 18, fill = look.silk, stroke = "#ffffff", strokeWidth = 3 },
    svg.text { tostring(n), at = { 20, 21 }, size = 22, weight = "bold", fill = look.number } })
end
