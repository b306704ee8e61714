-- The lion machine: its thirteen symbols and the wild in the colour of each free game, its hall in the
-- normal and the free look, the cabinet for each, the lions, the multiplier's plaque and the choices.
local art = require "games.slots.common.art"
local dress = require "games.slots.classic.dress"

local FIGURES = { "lion-face", "dragon-face", "money-bag", "red-envelope", "drum", "firecracker", "tangerine",
                  "red-paper-lantern", "coin", "fortune-cookie", "folding-hand-fan" }
local TILES = { "#d8a000", "#1a8a4a", "#b06a00", "#c8101a", "#a0401a", "#c0201a", "#f07a00", "#c0100a", "#e0b020",
                "#d88a3a", "#7a2ad0" }
for n = 1, 11 do picture("FiveLion_Symbol_Symbol_" .. n, art.symbol(FIGURES[n], TILES[n])) end
-- The wild: the lion of the free game's colour; 12 outside free games.
local WILDS = { [12] = "#e07a10", [14] = "#2aa04a", [15] = "#e07a10", [16] = "#8a3ad0", [17] = "#10b0c0", [18] = "#2a6ae0" }
for n, colour in pairs(WILDS) do picture("FiveLion_Symbol_Symbol_" .. n, art.lettered(art.WILD, colour, "lion-face")) end
picture("FiveLion_Symbol_Symbol_13", art.symbol("fireworks", "#8a0a3a", art.FREE))

local function hall(name, light, dark)
  picture(name, { size = { 1334, 750 },
    svg.rect { fill = svg.radial { light, { 0.6, dark }, "#0a0204", at = { 0.5, 0.4 }, radius = 0.9 } },
    svg.rays { at = { 667, 300 }, radius = 1000, count = 28, fill = svg.radial { "#ffd27a30", "#ffd27a00" } },
    svg.figure { "red-paper-lantern", at = { 90, 90 }, size = 110, opacity = 0.55 },
    svg.figure { "red-paper-lantern", at = { 1244, 90 }, size = 110, opacity = 0.55 },
    svg.figure { "firecracker", at = { 80, 660 }, size = 90, opacity = 0.4 },
    svg.figure { "firecracker", at = { 1254, 660 }, size = 90, opacity = 0.4 } })
end
hall("img_gameView_bg", "#c0281a", "#4a0808")
hall("img_gameView_Freegame_bg", "#e0a020", "#6a3000")

picture("FiveLion_Plate_PlateBG", dress.lit_cabinet("#a01010"))
picture("FiveLion_Plate_FreePlateBG", dress.lit_cabinet("#d08a00"))

-- The lions: a head in its mane, red or yellow, and the lids of its blink.
local function lion(name, mane)
  picture(name, { size = { 220, 220 },
    svg.circle { at = { 110, 112 }, radius = 100, fill = svg.radial { svg.lighten(mane, 0.3), mane, svg.darken(mane, 0.5) },
                 stroke = "#ffe7a0", strokeWidth = 4, shadow = true },
    svg.rays { at = { 110, 112 }, radius = 104, count = 18, fill = svg.radial { "#ffffff40", "#ffffff00" } },
    svg.figure { "lion-face", at = { 110, 116 }, size = 150 } })
end
lion("wszb_lion_red", "#d0201a")
lion("wszb_lion_yellow", "#f0b010")
picture("wszb_lion_lids", { size = { 220, 220 },
  svg.ellipse { at = { 84, 100 }, size = { 30, 14 }, fill = "#b0701a" }, svg.ellipse { at = { 136, 100 }, size = { 30, 14 }, fill = "#b0701a" } })
picture("wszb_multiplier", { size = { 200, 140 },
  svg.rect { inset = 6, radius = 30, fill = svg.linear { "#fff3b0", "#e0901a", "#8a4a00" }, stroke = "#fff6d0", strokeWidth = 4,
             shadow = true } })
picture("wszb_choice", { size = { 220, 300 },
  svg.rect { inset = 6, radius = 26, fill = svg.linear { "#e0301a", "#6a0808" }, stroke = kit.gradient "gold", strokeWidth = 6,
             shadow = true } })
picture("wszb_choice_mark", { size = { 240, 320 },
  svg.rect { inset = 4, radius = 30, fill = "none", stroke = "#fff6a0", strokeWidth = 8, glow = "#ffe060" } })
picture("wszb_reel_fire", { size = { 180, 540 },
  svg.rect { inset = 4, radius = 16, fill = svg.linear { "#ff7a2a00", "#ff7a2a88", "#ffd24ab0" }, stroke = "#ffd24a", strokeWidth = 6,
             glow = "#ff9a2a" } })
picture("wszb_help", { size = { 1100, 640 },
  svg.rect { inset = 4, radius = 36, fill = kit.gradient "gold", shadow = { color = "#000000cc", blur = 14, y = 8 } },
  svg.rect { inset = 18, radius = 28, fill = svg.linear { "#6a0a0a", "#2a0204" } } })
