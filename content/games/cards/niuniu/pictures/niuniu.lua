-- The Niuniu felt, its badges and the phase pictures.
local W, H = 1334, 750
local gold = kit.gradient "gold"

picture("image/niuniu/felt", { size = { W, H },
  svg.rect { fill = svg.radial { "#b0152a", { 0.6, "#6d0a18" }, "#2a0309", at = { 0.5, 0.42 }, radius = 0.9 } },
  svg.rect { at = { W / 2, 378 }, size = { 1250, 290 }, radius = 36, fill = "#00000028", stroke = gold, strokeWidth = 4 } })

picture("image/niuniu/area", { size = { 270, 250 },
  svg.rect { at = { 135, 125 }, size = { 262, 242 }, radius = 22, fill = svg.radial { "#8e1022", "#4a0711", radius = 0.8 },
             stroke = gold, strokeWidth = 3 } })

picture("image/niuniu/niuniu_bar_niudi3.png", { size = { 180, 54 },
  svg.text { "BETTING", at = { 90, 27 }, size = 24, fill = gold } })
picture("image/niuniu/niuniu_bar_niudi2.png", { size = { 180, 54 },
  svg.text { "SETTLING", at = { 90, 27 }, size = 24, fill = "#ffe6b0" } })

-- The badges: a bull with its points in two pictures, every other hand in one.
local function badge(name, words, color)
  picture("image/niuniu/" .. name .. ".png", { size = { 120, 48 },
    svg.text { words, at = { 60, 24 }, size = 30, fill = color or gold, outline = "#2a0309", outlineWidth = 3 } })
end
badge("niuniu_font0", "No Bull", "#d8d0c8")
badge("niuniu_font10", "Bull")
for points = 1, 9 do badge("niuniu_font" .. points, tostring(points)) end
badge("niuniu_shunzi", "Straight")
badge("niuniu_fontwuhua", "Five Faces")
badge("niuniu_tonghua", "Flush")
badge("niuniu_hulu", "Full House")
badge("niuniu_fontzhadan", "Four Kind")
badge("niuniu_wuxiaoniu", "Five Small")
