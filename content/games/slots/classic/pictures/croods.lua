-- The cave theme: its symbols, its hall, its cabinet, its pay table and its odds wheel.
local dress = require "games.slots.classic.dress"
local art = require "games.slots.common.art"
local theme = (require "games.slots.classic.themes").croods

dress.symbols("ico_slots_croods_", theme)
dress.hall("bg_slots_croods_bg", "#8a5a22", "#3a2008", { "volcano", "t-rex", "sauropod", "fire" })
dress.cabinet("frame_slots_croods_box", "#6a4a1a", "bone")
dress.pager("ico_slots_croods_paytable", theme, "ico_slots_croods_backgame", "orange")

-- The wheel: six sectors of stone and fire, each lettered with its multiplier. A sector stands where the
-- wheel's turn by its angle brings it under the pointer.
local WHEEL = { { 2, 0 }, { 3, 60 }, { 5, 120 }, { 8, 180 }, { 10, 240 }, { 20, 300 } }
local SECTOR_FILLS = { "#b0602a", "#6a4a2a", "#d08a3a", "#8a3a1a", "#c0702a", "#5a3a1a" }
local R = 250
local shapes = { size = { 2 * R, 2 * R },
  svg.circle { radius = R - 2, fill = kit.gradient "gold", shadow = { color = "#000000aa", blur = 10, y = 6 } } }
for k, sector in ipairs(WHEEL) do
  local angle = sector[2]
  -- The wheel turns anticlockwise by its angle, so a sector is drawn that far clockwise from the top.
  table.insert(shapes, svg.sector { at = { R, R }, radius = R - 18, from = angle - 30, to = angle + 30,
                                    fill = svg.radial { svg.lighten(SECTOR_FILLS[k], 0.3), SECTOR_FILLS[k], at = { 0.5, 0.5 } },
                                    stroke = "#ffe8a0", strokeWidth = 4 })
  local rad = math.rad(angle)
  local x, y = R + math.sin(rad) * (R * 0.62), R - math.cos(rad) * (R * 0.62)
  table.insert(shapes, svg.text { "x" .. sector[1], at = { x, y + 18 }, size = 56, fill = art.gold, outline = "#2a0a00",
                                  outlineWidth = 4, rotate = angle })
end
table.insert(shapes, svg.circle { at = { R, R }, radius = 64, fill = svg.radial { "#fff0b0", "#d08a20", "#6a3a00" },
                                  stroke = "#fff3c8", strokeWidth = 4 })
table.insert(shapes, svg.figure { "fire", at = { R, R }, size = 80 })
picture("frame_slots_croods_zhuanpan1", shapes)
picture("frame_slots_croods_zhuanpan2", { size = { 90, 120 },
  svg.polygon { 45, 116, 8, 30, 45, 4, 82, 30, fill = svg.linear { "#fff3b0", "#e02a10" }, stroke = "#5a1a00", strokeWidth = 4,
                shadow = true },
  svg.circle { at = { 45, 32 }, radius = 12, fill = "#fff6d0" } })
picture("slot_wheel_plaque", art.plate(300, 90, "orange", 40))
