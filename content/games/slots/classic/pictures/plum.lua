-- The plum garden theme: its symbols, its hall, its frame, its pay table and its nine reward scrolls.
local art = require "games.slots.common.art"
local dress = require "games.slots.classic.dress"
local paytable = require "games.slots.common.paytable"
local themes = require "games.slots.classic.themes"
local theme = themes.plum

dress.symbols("ico_slots_jinpingmei_", theme)

picture("bg_slots_jinpingmei_bg", { size = { 1334, 750 },
  svg.rect { fill = svg.radial { "#2a7a5a", { 0.55, "#0e3a2a" }, "#03120c", at = { 0.5, 0.4 }, radius = 0.9 } },
  svg.figure { "cherry-blossom", at = { 110, 110 }, size = 120, opacity = 0.35 },
  svg.figure { "cherry-blossom", at = { 1230, 640 }, size = 140, opacity = 0.35 },
  svg.rays { at = { 667, 330 }, radius = 1000, count = 20, fill = svg.radial { "#ffe7a022", "#ffe7a000" } } })

picture("frame_slots_jinpingmei_box", { size = { 980, 620 },
  svg.rect { inset = 4, radius = 30, fill = kit.gradient "gold", shadow = { color = "#000000aa", blur = 10, y = 8 } },
  svg.rect { inset = 16, radius = 24, fill = svg.linear { "#b01e3a", "#4a0614" } },
  svg.rect { inset = 28, radius = 16, fill = kit.gradient "gold" },
  svg.rect { at = { 490, 310 }, size = { 912, 552 }, radius = 12, fill = "#1a0806" },
  svg.figure { "red-paper-lantern", at = { 40, 40 }, size = 60 }, svg.figure { "red-paper-lantern", at = { 940, 40 }, size = 60 },
  svg.figure { "red-paper-lantern", at = { 40, 580 }, size = 60 }, svg.figure { "red-paper-lantern", at = { 940, 580 }, size = 60 } })

paytable.pages { name = "frame_slots_jinpingmei_paytable", colour = theme.colour, figures = theme.figures }
picture("but_slots_jinpingmei_backgame", art.plate(220, 64, "green", 28))
picture("but_slots_jinpingmei_backgame11", { size = { 80, 120 },
  svg.polygon { 14, 8, 72, 60, 14, 112, fill = kit.gradient "gold", stroke = "#7a4a00", strokeWidth = 3, shadow = true } })

-- The reward scrolls: a painted scroll of the winning symbol, one to three blossoms for the run of three,
-- four or five. Symbol 1 gives 1 to 3, symbol 2 gives 4 to 6, symbol 3 gives 7 to 9.
local VERSES = { text("Grace", "雅"), text("Harmony", "和"), text("Radiance", "华") }
for symbol = 1, 3 do
  for run = 3, 5 do
    local n = (symbol - 1) * 3 + run - 2
    local shapes = { size = { 520, 520 },
      svg.rect { at = { 260, 36 }, size = { 420, 40 }, radius = 20, fill = "#5a2a10" },
      svg.rect { at = { 260, 484 }, size = { 420, 40 }, radius = 20, fill = "#5a2a10" },
      svg.rect { at = { 260, 260 }, size = { 360, 420 }, fill = svg.linear { "#fff6e0", "#f0dcb0" }, stroke = art.gold, strokeWidth = 6,
                 shadow = { color = "#000000aa", blur = 12, y = 8 } },
      svg.rays { at = { 260, 230 }, radius = 200, count = 18, fill = svg.radial { "#ffd27a55", "#ffd27a00" } },
      svg.figure { theme.figures[symbol], at = { 260, 220 }, size = 230, shadow = { color = "#00000055", blur = 4, y = 4 } },
      svg.text { VERSES[symbol], at = { 260, 396 }, size = 48, fill = "#8a1a10", weight = "bold" } }
    for k = 1, run - 2 do
      table.insert(shapes, svg.figure { "cherry-blossom", at = { 260 + (k - (run - 1) / 2) * 56, 446 }, size = 44 })
    end
    picture("ico_slots_jinpingmei_meinv" .. n, shapes)
  end
end
