-- NewJinChan's pictures: the lineage's, the drill's that its seats hold, the egg, the plates of a seat's two
-- prompts, and its own: the lock's dots and marker, the rainbow, the wave, the jumping coins, the sound
-- switch and the settings arrow.
local gear = require "games.fishing.newjinchan.gear"

require "games.fishing.common.lineage.pictures"(gear, require "games.fishing.newjinchan.species", "NJ")
require("games.fishing.common.special_guns").pictures()
require("games.fishing.common.bird_pictures")()

picture("aim_dot", { size = { 24, 24 }, svg.circle { radius = 7, fill = "#fffbe0", glow = { "#ffd24a", blur = 2 } } })
picture("aim_marker", { size = { 120, 120 }, svg.group { glow = { "#ffd24a", blur = 2 },
  svg.circle { radius = 42, stroke = "#fff6c0", strokeWidth = 5, dash = "14 8" },
  svg.circle { radius = 9, fill = "#fff6c0" },
  each(4, function(n)
    return svg.polygon { { 56, 4 }, { 64, 4 }, { 60, 28 }, rotate = n * 90, fill = "#fff6c0" }
  end) } })

-- Seven bands of the moonlit sky, arched over the whole sea.
local BANDS = { "#ff5a5a", "#ffa63d", "#ffe066", "#5dffb0", "#38d8ff", "#6a8aff", "#b58cff" }
picture("rainbow", { size = { 1334, 700 },
  each(BANDS, function(color, n)
    return svg.path { "M", 60 + n * 26, 700, "A", 607 - n * 26, 560 - n * 26, 0, 0, 1, 1274 - n * 26, 700,
                      stroke = color, strokeWidth = 28, opacity = 0.75, blur = 3 }
  end) })

-- The crest of the wave that brings a new sea, foaming along its front. The new sea's edge comes in under its
-- middle, which is whole; behind that the wave thins out into the new sea, so that no edge of it shows.
picture("bolang", { size = { 420, 750 },
  svg.path { "M", 420, 0, "L", 130, 0, "C", 60, 120, 170, 240, 90, 375, "C", 20, 510, 170, 630, 110, 750,
             "L", 420, 750, "Z",
             fill = svg.linear { { 0, "#f4feff" }, { 0.22, "#c8f6ff" }, { 0.5, "#5fd3f4" }, { 0.62, "#4ccbeee0" },
                                 { 1, "#38c0e800" }, angle = 90 } },
  each(14, function(n)
    return svg.circle { at = { 100 + (n * 37) % 60, n * 54 }, radius = 10 + (n * 7) % 14, fill = "#ffffff", opacity = 0.8 }
  end) })

-- The coins that jump out of a seat: the rest, twenty times and sixty times.
for _, coin in ipairs { { "jump_coin1", 56, "#ffd24a" }, { "jump_coin3", 72, "#ffb020" }, { "jump_coin4", 92, "#ff8a1a" } } do
  local size, color = coin[2], coin[3]
  picture(coin[1], { size = { size, size },
    svg.circle { radius = size * 0.46, fill = svg.radial { "#fff6c0", color, svg.darken(color, 0.4), at = { 0.4, 0.35 } },
                 stroke = svg.darken(color, 0.55), strokeWidth = size * 0.05, shadow = true },
    svg.circle { radius = size * 0.32, stroke = "#fff6c0", strokeWidth = size * 0.04, opacity = 0.8 },
    svg.rect { size = { size * 0.22, size * 0.22 }, fill = svg.darken(color, 0.5) } })
end
picture("jump_coin_title", { size = { 150, 46 },
  svg.rect { at = { 75, 23 }, size = { 146, 40 }, radius = 20, fill = "#1a0c40e6", stroke = kit.gradient "gold",
             strokeWidth = 3 } })

for _, state in ipairs { { "Sound_On", "speaker-high-volume" }, { "Sound_Off", "muted-speaker" },
                         { "Arrow_On", "left-arrow" }, { "Arrow_Off", "right-arrow" } } do
  picture(state[1] .. "_1", kit.art.figure(state[2], 60))
end
