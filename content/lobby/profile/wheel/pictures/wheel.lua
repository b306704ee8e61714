-- The three wheels' faces, their pointer, lamps and prizes.
local gold = kit.gradient "gold"
local SLOTS, FACE = 8, 480
local R = FACE / 2
local finishes = {
  Silver = { "#eef3fa", "#8c9bb3", "#2e3a52" },
  Gold = { "#fff3b0", "#e0a020", "#6a3a00" },
  Diamond = { "#f0d8ff", "#a050e0", "#3a0f66" },
}

local function face(light, base, deep)
  local slices = {}
  for k = 0, SLOTS - 1 do
    -- Slot k is centred 45k degrees clockwise from the top.
    slices[#slices + 1] = svg.sector { at = { R, R }, radius = R - 30, from = k * 45 - 22.5, to = k * 45 + 22.5,
      fill = k % 2 == 0 and svg.radial { "#6a35d0", "#2a1163" } or svg.radial { "#4a2596", "#1e0c46" },
      stroke = light, strokeWidth = 3 }
  end
  return { size = { FACE, FACE },
    svg.circle { at = { R, R }, radius = R - 4, fill = svg.linear { light, base, deep }, shadow = true },
    svg.circle { at = { R, R }, radius = R - 22, fill = "#12062e" },
    slices,
    svg.circle { at = { R, R }, radius = 70, fill = svg.radial { light, base }, stroke = deep, strokeWidth = 4 } }
end

for name, colours in pairs(finishes) do
  picture("newRotatePlate/face_" .. name, face(table.unpack(colours)))
  picture("newRotatePlate/go_" .. name, { size = { 120, 120 },
    svg.circle { at = { 60, 60 }, radius = 54, fill = kit.gradient "red", stroke = colours[1], strokeWidth = 5,
                 shadow = true },
    svg.text { text("GO", "开始"), at = { 60, 72 }, size = 40, fill = "#ffffff", weight = "bold", outline = "#7b1a12" } })
end

picture("newRotatePlate/pointer", { size = { 70, 300 },
  -- Its tip stops short of the slot's words, which it points at.
  svg.polygon { { 35, 38 }, { 53, 84 }, { 35, 140 }, { 17, 84 }, fill = svg.linear { "#fff3b0", "#e74c3c" },
                stroke = "#7b1a12", strokeWidth = 3, shadow = true } })
picture("newRotatePlate/lamp_on", { size = { 40, 40 },
  svg.circle { at = { 20, 20 }, radius = 14, fill = "#fff8d8", glow = "#ffd860" } })
picture("newRotatePlate/lamp_off", { size = { 26, 26 },
  svg.circle { at = { 13, 13 }, radius = 9, fill = "#8a6a2a", stroke = "#fff3b0", strokeWidth = 2 } })
picture("newRotatePlate/win_slice", { size = { FACE, FACE },
  svg.sector { at = { R, R }, radius = R - 30, from = -22.5, to = 22.5, fill = "#fff3b066", stroke = "#fff3b0",
               strokeWidth = 4, glow = "#ffd860" } })
picture("newRotatePlate/an_guang", { size = { FACE, FACE }, svg.circle { at = { R, R }, radius = R - 22, fill = "#00000066" } })
picture("newRotatePlate/collect_off", kit.art.button("dark", 66))
picture("newRotatePlate/collect_on", kit.art.button("gold", 66))

-- Chip prizes from the smallest to the largest, and the hammer.
local coins = { "coin", "coin", "money-bag", "money-bag", "money-with-wings", "gem-stone", "gem-stone", "crown" }
for rank, figure in ipairs(coins) do
  picture("newRotatePlate/" .. rank * 10, { size = { 64, 64 },
    svg.figure { figure, at = { 32, 32 }, size = 40 + rank * 3, shadow = true } })
end
picture("newRotatePlate/7tian-chuizi", "noto:hammer@64")
