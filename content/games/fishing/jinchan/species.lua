-- JinChan's fish, in the order of their ids: 0 to 11 small, 12 to 19 big, 20 to 24 special, and the two bosses.
-- `pays` is the multiple or its range, `circles` the count and radius of the hit circles, `school` how many
-- come together, and `swim` the fields of the figure with the seconds of one beat.
local creatures = require "games.fishing.common.creatures"

local SMALL, BIG, SPECIAL, BOSS = 1, 2, 3, 4

-- A fish of the figure of `creatures.fish`: its `look` and the rest of its row.
local function koi(name, kind, pays, weight, school, speed, look)
  local size = look.size
  return { name = name, kind = kind, pays = pays, weight = weight, school = school, speed = speed,
           circles = look.circles or { size[1] > 160 and 3 or 2, math.floor(size[2] * 0.36) },
           swim = look.swim or { beat = 0.5 + size[1] / 300, sway = 5 + size[1] / 30 },
           golden = look.golden, drawing = creatures.fish(look) }
end

local function body(base, light) return { svg.darken(base, 0.35), base, light, "#ffffff" } end

local function plain(base, light, fins, extra)
  return { body = body(base, light), fins = fins, girth = extra and extra.girth or 0.3, markings = extra and extra.markings,
           crest = extra and extra.crest, keel = extra and extra.keel, tail = extra and extra.tail, eye = extra and extra.eye,
           iris = extra and extra.iris, sleek = extra and extra.sleek, nose = extra and extra.nose }
end

local function sized(look, size, more)
  look.size = size
  for key, value in pairs(more or {}) do look[key] = value end
  return look
end

return {
  koi("Goldfish", SMALL, { 2 }, 24, 9, 108, sized(plain("#ff9a1a", "#ffe080", "#ffb04a", { eye = 0.07 }), { 52, 30 })),
  koi("Guppy", SMALL, { 2 }, 22, 9, 104, sized(plain("#3fd0ff", "#c8f6ff", "#ff6ad0", { tail = 0.4 }), { 56, 30 })),
  koi("Minnow", SMALL, { 3 }, 18, 6, 92, sized(plain("#9ad0a0", "#f0fff0", "#6ab87a",
    { markings = creatures.streaks("#2a7a4a", 0.08, { 0.5 }) }), { 64, 34 })),
  koi("Redfin", SMALL, { 3 }, 18, 6, 88, sized(plain("#e0402a", "#ffb0a0", "#ff6a4a"), { 72, 44 })),
  koi("Moonfish", SMALL, { 4 }, 15, 5, 84, sized(plain("#c0c8ff", "#ffffff", "#8a9aff", { girth = 0.36, crest = 0.2 }), { 70, 60 })),
  koi("JadeTang", SMALL, { 5 }, 13, 5, 86, sized(plain("#1fbf8f", "#b8ffe0", "#ffd24a", { crest = 0.16, keel = 0.14 }), { 78, 58 })),
  koi("Coinfish", SMALL, { 6 }, 11, 4, 80, sized(plain("#ffc226", "#fff6c0", "#ff9a0a",
    { markings = creatures.spots("#b87400", 3, 10) }), { 84, 56 }, { golden = true })),
  koi("Ribbonfish", SMALL, { 7 }, 10, 3, 96, sized(plain("#ff4fa0", "#ffd0e8", "#b45cff", { girth = 0.2, sleek = true, tail = 0.36 }),
    { 110, 44 })),
  koi("Puffer", SMALL, { 8 }, 8, 2, 60, sized(plain("#c98a2a", "#fffbe6", "#ff9e3d",
    { girth = 0.39, tail = 0.17, crest = 0.01, keel = 0.01, eye = 0.075, markings = creatures.spots("#7a4a14", 3, 16) }),
    { 96, 82 }, { behind = creatures.spines "#f5dfa0", circles = { 1, 36 } })),
  koi("Lanternfish", SMALL, { 9 }, 8, 2, 64, sized(plain("#4a2aa8", "#c8b0ff", "#27d3d0", { iris = "#fff27a" }), { 104, 70 },
    { over = creatures.lantern })),
  koi("Sunrise", SMALL, { 10 }, 7, 1, 66, sized(plain("#ff6a1a", "#ffe0a0", "#ffd24a",
    { markings = creatures.bands("#fff0c0", nil, 0.04, { 0.35, 0.5 }) }), { 112, 70 })),
  koi("Butterfly", SMALL, { 10 }, 7, 1, 70, sized(plain("#fff3b0", "#ffffff", "#ffcc00", { girth = 0.34, crest = 0.22, keel = 0.2,
    markings = creatures.bands("#1a1a1a", nil, 0.05, { 0.3 }) }), { 96, 84 })),
  koi("Koi", BIG, { 12 }, 6, 1, 60, sized(plain("#ffffff", "#ffffff", "#ff7a4a",
    { markings = creatures.spots("#ff4a1a", 7, 8), girth = 0.28 }), { 150, 80 })),
  { name = "Turtle", kind = BIG, pays = { 15 }, weight = 5, speed = 48, circles = { 1, 54 },
    swim = { beat = 1.9, sway = 2, flap = 0.1, waves = 0.7 },
    drawing = creatures.turtle { size = { 156, 140 }, skin = "#7fcf6a", shell = "#3a8a5a" } },
  koi("Grouper", BIG, { 18 }, 5, 1, 58, sized(plain("#6a5a3a", "#efe0b8", "#8a7448",
    { girth = 0.32, markings = creatures.spots("#4a3a20", 3.4, 18) }), { 150, 90 })),
  { name = "JadeRay", kind = BIG, pays = { 20 }, weight = 4, speed = 62, circles = { 1, 60 },
    swim = { beat = 1.8, sway = 8, flap = 0.15, waves = 0.6 },
    drawing = creatures.ray { size = { 180, 168 }, skin = "#2ab87a", tips = "#c8ffd8" } },
  koi("Swordfish", BIG, { 25 }, 4, 1, 104, sized(plain("#173f9e", "#eaf8ff", "#2f6fe6",
    { girth = 0.19, nose = 0.84, tail = 0.42, crest = 0.28, keel = 0.08, sleek = true, eye = 0.022 }), { 250, 110 },
    { behind = creatures.sword, circles = { 4, 25 }, swim = { beat = 0.8, sway = 12 } })),
  koi("Sunfish", BIG, { 30 }, 3, 1, 42, sized(plain("#b8a8e0", "#f6f0ff", "#9a88c8",
    { girth = 0.3, tail = 0.12, crest = 0.22, keel = 0.2 }), { 170, 150 }, { circles = { 1, 62 }, swim = { beat = 2.2, sway = 4 } })),
  { name = "SeaTurtle", kind = BIG, pays = { 35 }, weight = 3, speed = 46, circles = { 1, 70 },
    swim = { beat = 2.1, sway = 2, flap = 0.12, waves = 0.7 },
    drawing = creatures.turtle { size = { 200, 180 }, skin = "#ffd24a", shell = "#b8690a" } },
  koi("Hammerhead", BIG, { 40 }, 2, 1, 66, sized(plain("#556c80", "#f4fbff", "#6a8296",
    { girth = 0.21, tail = 0.42, crest = 0.26, keel = 0.06, sleek = true, eye = 0.02 }), { 290, 140 },
    { circles = { 4, 32 }, swim = { beat = 1.3, sway = 16 } })),
  koi("GoldenCarp", SPECIAL, { 50, 70 }, 2, 1, 60, sized(plain("#ff9a0a", "#fff6c0", "#ffb020",
    { girth = 0.3, markings = creatures.scales("#b8690059", 9), iris = "#ff3a2a" }), { 200, 120 }, { golden = true })),
  koi("Arowana", SPECIAL, { 60, 80 }, 2, 1, 66, sized(plain("#c0182a", "#ffe0d8", "#ffb020",
    { girth = 0.22, sleek = true, markings = creatures.scales("#ffd06080", 8) }), { 240, 100 }, { circles = { 4, 26 } })),
  { name = "GoldenRay", kind = SPECIAL, pays = { 70, 90 }, weight = 1, speed = 58, circles = { 1, 78 }, golden = true,
    swim = { beat = 2, sway = 9, flap = 0.16, waves = 0.6 },
    drawing = creatures.ray { size = { 240, 224 }, skin = "#ffc226", tips = "#fff6c0" } },
  { name = "JadeJelly", kind = SPECIAL, pays = { 80, 100 }, weight = 1, speed = 46, circles = { 2, 60 },
    swim = { beat = 1.5, sway = 7, flap = 0.13, waves = 1 },
    drawing = creatures.jellyfish { size = { 240, 160 }, skin = "#5dffb0" } },
  { name = "DragonTurtle", kind = SPECIAL, pays = { 90, 120 }, weight = 1, speed = 40, circles = { 1, 100 }, golden = true,
    swim = { beat = 2.4, sway = 2, flap = 0.1, waves = 0.7 },
    drawing = creatures.turtle { size = { 280, 250 }, skin = "#ffcc33", shell = "#c2410c" } },
  -- 25 and 26: the bosses, which come at once with their scenery.
  { name = "GoldenToad", kind = BOSS, pays = { 200, 400 }, weight = 0, speed = 50, circles = { 3, 80 }, golden = true,
    swim = { beat = 1.6, sway = 3, waves = 0.2 }, drawing = creatures.toad { 380, 300 } },
  { name = "FortuneDragon", kind = BOSS, pays = { 300, 600 }, weight = 0, speed = 70, circles = { 7, 44 }, golden = true,
    swim = { beat = 2.2, sway = 52, waves = 1.5, columns = 32 },
    drawing = creatures.dragon { size = { 660, 240 }, skin = "#ffd24a", mane = "#1a9a5a" } },
}
