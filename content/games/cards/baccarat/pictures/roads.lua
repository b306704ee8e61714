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

-- The desk road: three counters over ten columns of six rounds, 22 a cell.
local desk = {}
for c = 1, 9 do desk[#desk + 1] = svg.line { 10 + c * 22, 38, 10 + c * 22, 170, stroke = "#2a1c4a30", strokeWidth = 1 } end
for r = 1, 5 do desk[#desk + 1] = svg.line { 10, 38 + r * 22, 230, 38 + r * 22, stroke = "#2a1c4a30", strokeWidth = 1 } end
picture("image/baccarat/frame_deskroad", { size = { 240, 178 },
  svg.rect { inset = 2, radius = 16, fill = "#0b1a10e0", stroke = gold, strokeWidth = 2.5 },
  svg.rect { at = { 120, 104 }, size = { 220, 132 }, fill = "#fbf7ee" },
  svg.group(desk) })
