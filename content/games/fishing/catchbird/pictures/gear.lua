-- CatchBird's pictures: the lineage's, the drill's that its seats hold, and the egg that a catch sends home.
require "games.fishing.common.lineage.pictures"(require "games.fishing.catchbird.gear",
                                                require "games.fishing.catchbird.species", "CB")
require("games.fishing.common.special_guns").pictures()

picture("bird_egg", { size = { 48, 60 },
  svg.ellipse { at = { 24, 32 }, size = { 40, 52 }, fill = svg.radial { "#fffbe8", "#ffe08a", "#c8901a", at = { 0.4, 0.3 } },
                stroke = "#8a5a0a", strokeWidth = 2, glow = { "#ffd24a", blur = 3 } },
  svg.ellipse { at = { 17, 22 }, size = { 10, 14 }, rotate = -20, fill = "#ffffff", opacity = 0.7 } })

-- The plate of a seat's prompt, gold for a catch worth the notice and red for a great one.
for n, colors in ipairs { { "#ffe08a", "#c88a1a" }, { "#ff8a6a", "#b0202a" } } do
  picture("prompt_plate" .. n, { size = { 220, 90 },
    svg.rect { at = { 110, 45 }, size = { 210, 70 }, radius = 35, stroke = "#fff6d0", strokeWidth = 4,
               fill = svg.linear { colors[1], colors[2], angle = 90 }, glow = { colors[1], blur = 5 } },
    svg.figure { n == 1 and "star" or "crown", at = { 30, 45 }, size = 50 } })
end

picture("feather", { size = { 40, 40 },
  svg.path { "M", 6, 36, "Q", 10, 10, 36, 4, "Q", 30, 26, 6, 36, "Z", fill = svg.linear { "#ffffff", "#ffe8a0" },
             stroke = "#c8a040", strokeWidth = 1.5 },
  svg.path { "M", 6, 36, "Q", 18, 20, 32, 8, stroke = "#c8a040", strokeWidth = 1.2 } })
