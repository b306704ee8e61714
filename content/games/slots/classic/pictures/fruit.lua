-- The fruit theme: its symbols, its hall, its gold frame and its pay table.
local art = require "games.slots.common.art"
local dress = require "games.slots.classic.dress"
local paytable = require "games.slots.common.paytable"
local themes = require "games.slots.classic.themes"
local theme = themes.fruit

dress.symbols("ft", theme)

picture("bg_slots_furit_bg", { size = { 1334, 750 },
  svg.rect { fill = svg.radial { "#c0204a", { 0.5, "#6a0a24" }, "#1a0208", at = { 0.5, 0.45 }, radius = 0.85 } },
  svg.rays { at = { 667, 330 }, radius = 1000, count = 24, fill = svg.radial { "#ffd27a2a", "#ffd27a00" } } })

picture("frame_slots_fruit_box", dress.lit_cabinet("#a0102c"))

paytable.pages { name = "ico_slots_fruit_paytable", colour = theme.colour, figures = theme.figures }
picture("ico_slots_fruit_backgame", art.plate(220, 64, "gold", 28))
picture("ico_slots_fruit_backgame11", { size = { 80, 120 },
  svg.polygon { 14, 8, 72, 60, 14, 112, fill = kit.gradient "gold", stroke = "#7a4a00", strokeWidth = 3, shadow = true } })
