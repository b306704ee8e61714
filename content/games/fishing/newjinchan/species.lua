-- NewJinChan's forty fish, in the order of their ids: 0 to 17 small, 18 to 29 big, 30 to 36 special and the
-- three bosses 37 to 39: the golden toad and the two dragons of the lagoon. `pays` is the multiple or its range, `circles` the count
-- and radius of the hit circles, `school` how many come together, and `swim` the fields of the figure.
local creatures = require "games.fishing.common.creatures"

local SMALL, BIG, SPECIAL, BOSS = 1, 2, 3, 4

-- A fish of `creatures.fish`, drawn from its base colour, its belly's and its fins', and whatever else it has.
local function finned(name, kind, pays, weight, school, speed, size, colors, more)
  more = more or {}
  local look = { size = size, fins = colors[3], girth = more.girth or 0.3, tail = more.tail, crest = more.crest,
                 keel = more.keel, sleek = more.sleek, nose = more.nose, eye = more.eye, iris = more.iris,
                 markings = more.markings, behind = more.behind, over = more.over,
                 body = { svg.darken(colors[1], 0.35), colors[1], colors[2], "#ffffff" } }
  return { name = name, kind = kind, pays = pays, weight = weight, school = school, speed = speed,
           circles = more.circles or { size[1] > 160 and 3 or 2, math.floor(size[2] * 0.36) },
           swim = more.swim or { beat = 0.45 + size[1] / 320, sway = 5 + size[1] / 32 },
           golden = more.golden, drawing = creatures.fish(look) }
end

-- One drawn by another of the creatures' figures.
local function figure(name, kind, pays, weight, speed, circles, swim, drawing, golden)
  return { name = name, kind = kind, pays = pays, weight = weight, speed = speed, circles = circles, swim = swim,
           golden = golden, drawing = drawing }
end

local spots, bands, streaks, scales = creatures.spots, creatures.bands, creatures.streaks, creatures.scales

return {
  finned("Moonlet", SMALL, { 2 }, 24, 9, 110, { 50, 28 }, { "#c8d8ff", "#ffffff", "#8aa8ff" }, { eye = 0.07 }),
  finned("Glowfin", SMALL, { 2 }, 23, 9, 106, { 54, 30 }, { "#7cf5ff", "#e8ffff", "#ff7ab8" }, { tail = 0.4 }),
  finned("Reedling", SMALL, { 2 }, 21, 8, 100, { 62, 30 }, { "#9ad89a", "#f0fff0", "#5aa86a" },
    { girth = 0.24, markings = streaks("#2a6a3a", 0.07, { 0.5 }) }),
  finned("LotusFry", SMALL, { 3 }, 20, 7, 96, { 60, 36 }, { "#ff9ac8", "#fff0f8", "#ff6aa8" }),
  finned("Silverside", SMALL, { 3 }, 19, 7, 104, { 70, 32 }, { "#d8e0f0", "#ffffff", "#9aa8c8" },
    { girth = 0.22, sleek = true }),
  finned("Firefly", SMALL, { 3 }, 18, 6, 92, { 64, 40 }, { "#ffe066", "#fffbe0", "#ffb020" }, { over = creatures.lantern }),
  finned("Pondkoi", SMALL, { 4 }, 17, 6, 88, { 74, 42 }, { "#ff7a3a", "#ffe0c8", "#ffffff" },
    { markings = spots("#ffffff", 5, 7) }),
  finned("InkTetra", SMALL, { 4 }, 16, 6, 98, { 66, 38 }, { "#3a2aa8", "#b8a8ff", "#ff4a6a" },
    { markings = bands("#7cf5ff", nil, 0.05, { 0.45 }) }),
  finned("Jadetail", SMALL, { 5 }, 15, 5, 90, { 78, 44 }, { "#1fbf8f", "#c8ffe8", "#ffd24a" }, { tail = 0.42, crest = 0.2 }),
  finned("Starling", SMALL, { 5 }, 14, 5, 94, { 76, 48 }, { "#2a4a8a", "#a8c8ff", "#fff2a8" },
    { markings = spots("#fff2a8", 2.4, 14) }),
  finned("Lanternkoi", SMALL, { 6 }, 13, 4, 86, { 84, 50 }, { "#e0301a", "#ffd0b8", "#ffb020" },
    { markings = spots("#ffd24a", 6, 5) }),
  finned("Dusklight", SMALL, { 6 }, 12, 4, 88, { 82, 52 }, { "#b58cff", "#f0e8ff", "#7a4ad0" }, { crest = 0.22, keel = 0.18 }),
  finned("Bellfish", SMALL, { 7 }, 11, 3, 80, { 80, 66 }, { "#ffd0a0", "#fff8f0", "#ff8a4a" },
    { girth = 0.38, crest = 0.24, keel = 0.22 }),
  finned("Ribbon", SMALL, { 7 }, 10, 3, 100, { 112, 40 }, { "#ff4fa0", "#ffd0e8", "#b45cff" },
    { girth = 0.19, sleek = true, tail = 0.36 }),
  finned("Pufflet", SMALL, { 8 }, 9, 2, 60, { 92, 80 }, { "#d8a02a", "#fffbe6", "#ffae3d" },
    { girth = 0.39, tail = 0.17, crest = 0.01, keel = 0.01, eye = 0.075, markings = spots("#7a4a14", 3, 16),
      behind = creatures.spines "#f5dfa0", circles = { 1, 34 } }),
  finned("Nightkoi", SMALL, { 9 }, 8, 2, 70, { 104, 58 }, { "#1a1a3a", "#8a8ac8", "#ffd24a" },
    { markings = spots("#ffd24a", 6, 6) }),
  finned("Sunset", SMALL, { 10 }, 7, 1, 66, { 110, 68 }, { "#ff6a1a", "#ffe0a0", "#ffd24a" },
    { markings = bands("#fff0c0", nil, 0.04, { 0.35, 0.5 }) }),
  finned("Angel", SMALL, { 10 }, 7, 1, 70, { 96, 86 }, { "#fff3b0", "#ffffff", "#ffcc00" },
    { girth = 0.34, crest = 0.3, keel = 0.28, markings = bands("#1a1a3a", nil, 0.05, { 0.32, 0.56 }) }),
  finned("MoonCarp", BIG, { 12 }, 6, 1, 60, { 150, 82 }, { "#ffffff", "#ffffff", "#c8d8ff" },
    { girth = 0.28, markings = spots("#b58cff", 7, 8) }),
  figure("PondTurtle", BIG, { 15 }, 5, 48, { 1, 54 }, { beat = 1.9, sway = 2, flap = 0.1, waves = 0.7 },
    creatures.turtle { size = { 156, 140 }, skin = "#9ae86a", shell = "#3a7a5a" }),
  finned("Sturgeon", BIG, { 18 }, 5, 1, 58, { 170, 80 }, { "#6a7a8a", "#e0e8f0", "#8a9aa8" },
    { girth = 0.22, nose = 0.9, sleek = true, markings = spots("#3a4a5a", 3, 12) }),
  figure("LotusRay", BIG, { 20 }, 4, 62, { 1, 60 }, { beat = 1.8, sway = 8, flap = 0.15, waves = 0.6 },
    creatures.ray { size = { 180, 168 }, skin = "#ff7ab8", tips = "#ffe0f0" }),
  figure("MoonJelly", BIG, { 22 }, 4, 44, { 2, 50 }, { beat = 1.5, sway = 7, flap = 0.13, waves = 1 },
    creatures.jellyfish { size = { 200, 136 }, skin = "#c8b0ff" }),
  finned("Swordfish", BIG, { 25 }, 4, 1, 104, { 250, 108 }, { "#1a3a8a", "#eaf8ff", "#3a6ae6" },
    { girth = 0.19, nose = 0.84, tail = 0.42, crest = 0.28, keel = 0.08, sleek = true, eye = 0.022,
      behind = creatures.sword, circles = { 4, 25 }, swim = { beat = 0.8, sway = 12 } }),
  figure("RiverCrab", BIG, { 28 }, 3, 40, { 1, 60 }, { beat = 1.2, sway = 3, flap = 0.1, waves = 0.4 },
    creatures.crab { size = { 170, 140 }, shell = "#ff6a3d" }),
  finned("Sunfish", BIG, { 30 }, 3, 1, 42, { 170, 150 }, { "#b8a8e0", "#f6f0ff", "#9a88c8" },
    { girth = 0.3, tail = 0.12, crest = 0.22, keel = 0.2, circles = { 1, 62 }, swim = { beat = 2.2, sway = 4 } }),
  figure("InkOctopus", BIG, { 32 }, 3, 40, { 2, 56 }, { beat = 1.6, sway = 4, flap = 0.12, waves = 0.8 },
    creatures.octopus { size = { 180, 170 }, skin = "#7a4ad0" }),
  figure("JadeTurtle", BIG, { 35 }, 3, 46, { 1, 70 }, { beat = 2.1, sway = 2, flap = 0.12, waves = 0.7 },
    creatures.turtle { size = { 200, 180 }, skin = "#5dffb0", shell = "#1a7a5a" }),
  finned("Hammerhead", BIG, { 40 }, 2, 1, 66, { 290, 140 }, { "#556c80", "#f4fbff", "#6a8296" },
    { girth = 0.21, tail = 0.42, crest = 0.26, keel = 0.06, sleek = true, eye = 0.02, circles = { 4, 32 },
      swim = { beat = 1.3, sway = 16 } }),
  finned("NightShark", BIG, { 45 }, 2, 1, 72, { 300, 130 }, { "#2a2a5a", "#c8c8ff", "#4a4a8a" },
    { girth = 0.2, tail = 0.44, crest = 0.3, sleek = true, eye = 0.02, circles = { 4, 30 }, swim = { beat = 1.2, sway = 16 } }),
  finned("GoldenCarp", SPECIAL, { 50, 70 }, 2, 1, 60, { 200, 120 }, { "#ff9a0a", "#fff6c0", "#ffb020" },
    { markings = scales("#b8690059", 9), iris = "#ff3a2a", golden = true }),
  finned("MoonArowana", SPECIAL, { 60, 80 }, 2, 1, 66, { 240, 100 }, { "#c8d8ff", "#ffffff", "#b58cff" },
    { girth = 0.22, sleek = true, markings = scales("#7a8ad080", 8), circles = { 4, 26 } }),
  figure("GoldenRay", SPECIAL, { 70, 90 }, 1, 58, { 1, 78 }, { beat = 2, sway = 9, flap = 0.16, waves = 0.6 },
    creatures.ray { size = { 240, 224 }, skin = "#ffc226", tips = "#fff6c0" }, true),
  figure("LanternJelly", SPECIAL, { 80, 100 }, 1, 46, { 2, 60 }, { beat = 1.5, sway = 7, flap = 0.13, waves = 1 },
    creatures.jellyfish { size = { 240, 160 }, skin = "#ffb020" }, true),
  figure("MoonTurtle", SPECIAL, { 90, 120 }, 1, 40, { 1, 100 }, { beat = 2.4, sway = 2, flap = 0.1, waves = 0.7 },
    creatures.turtle { size = { 280, 250 }, skin = "#e8f0ff", shell = "#6a5ad0" }, true),
  figure("JadeOctopus", SPECIAL, { 100, 140 }, 1, 36, { 2, 90 }, { beat = 1.8, sway = 4, flap = 0.12, waves = 0.8 },
    creatures.octopus { size = { 260, 240 }, skin = "#1fbf8f" }, true),
  figure("GoldenCrab", SPECIAL, { 120, 160 }, 1, 34, { 1, 96 }, { beat = 1.2, sway = 3, flap = 0.1, waves = 0.4 },
    creatures.crab { size = { 260, 210 }, shell = "#ffc226" }, true),
  -- 37 to 39: the bosses.
  figure("GoldenToad", BOSS, { 200, 400 }, 0, 50, { 3, 80 }, { beat = 1.6, sway = 3, waves = 0.2 },
    creatures.toad { 380, 300 }, true),
  figure("MoonDragon", BOSS, { 300, 600 }, 0, 70, { 7, 44 }, { beat = 2.2, sway = 52, waves = 1.5, columns = 32 },
    creatures.dragon { size = { 660, 240 }, skin = "#e8f0ff", mane = "#b58cff" }, true),
  figure("JadeDragon", BOSS, { 250, 500 }, 0, 66, { 7, 42 }, { beat = 2.1, sway = 50, waves = 1.5, columns = 32 },
    creatures.dragon { size = { 620, 230 }, skin = "#5dffb0", mane = "#ffd24a" }, true),
}
