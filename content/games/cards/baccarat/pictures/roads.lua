-- The roads' paper: a block of the big road (23 columns of 25) and of the other roads (17 columns of 17), six
-- rows each; the road window's title band and the desk road's frame.
local gold = kit.gradient "gold"

local function paper(name, pitch, columns)
  local w, h = pitch * columns, pitch * 6
  local lines = {}
  for c = 1, columns - 1 do lines[#lines + 1] = svg.line { c * pitch, 0, c * pitch, h, stroke = "#2a1c4a30", strokeWidth = 1 } end
  for r = 1, 5 do lines[#lines + 1] = svg.line { 0, r * pitch, w, r * pitch, stroke = "#2a1c4a30", strokeWidth = 1 } end
  picture(name, { size = { w, h },
    svg.rect { fill = "#fbf7ee" },
    svg.group(lines),
    svg.line { w - 0.5, 0, w - 0.5, h, stroke = "#c9a24a", strokeWidth = 1 } })
end

paper("image/baccarat/but_waybill_1", 25, 23)
paper("image/baccarat/but_waybill_2", 17, 17)

picture("image/baccarat/bg_road_a", { size = { 420, 60 }, slice = 28,
  svg.rect { inset = 2, radius = 28, fill = svg.linear { "#5b2a9e", "#2c1060" }, stroke = gold, strokeWidth = 3 } })

-- The desk road: three counters over ten columns of six rounds, 18 a cell.
local desk = {}
for c = 1, 9 do desk[#desk + 1] = svg.line { 8 + c * 18, 30, 8 + c * 18, 138, stroke = "#2a1c4a30", strokeWidth = 1 } end
for r = 1, 5 do desk[#desk + 1] = svg.line { 8, 30 + r * 18, 188, 30 + r * 18, stroke = "#2a1c4a30", strokeWidth = 1 } end
picture("image/baccarat/frame_deskroad", { size = { 196, 146 },
  svg.rect { inset = 2, radius = 14, fill = "#0b1a10e0", stroke = gold, strokeWidth = 2.5 },
  svg.rect { at = { 98, 84 }, size = { 180, 108 }, fill = "#fbf7ee" },
  svg.group(desk) })

-- The score slots of a squeeze: a side's plate, its word over the squeezer's name, and room for its points.
local function plate(name, word, light, dark)
  picture(name, { size = { 250, 68 }, slice = 30,
    svg.rect { inset = 2, radius = 30, fill = svg.linear { light, dark }, stroke = gold, strokeWidth = 3 },
    svg.circle { at = { 207, 34 }, radius = 25, fill = "#00000055", stroke = "#ffe9a0aa", strokeWidth = 2 },
    svg.text { word, at = { 96, 20 }, size = 15, fill = "#ffe9a0", weight = "bold" } })
end
plate("image/baccarat/bg_mipai_banker", text("BANKER", "庄"), "#e0464f", "#8a0f1e")
plate("image/baccarat/bg_mipai_player", text("PLAYER", "闲"), "#4f86ea", "#14357e")
