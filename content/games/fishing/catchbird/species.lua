-- CatchBird's birds, in the order of their ids: 0 to 12 small, 13 to 19 big, 20 to 24 special, and the two
-- bosses. `pays` is the multiple or its range, `circles` the count and radius of the hit circles, `school` how
-- many come together, and `swim` how the figure beats its wings: `beat` the seconds of one stroke, `flap` how
-- far the wings travel.
local birds = require "games.fishing.common.birds"
local creatures = require "games.fishing.common.creatures"

local SMALL, BIG, SPECIAL, BOSS = 1, 2, 3, 4

local bird = birds.species

-- The thunderbird: a great eagle of storm cloud, whose feathers end in lightning.
local function thunderbird(size)
  local look = { size = size, body = "#3a4a8a", wing = "#4a62c8", tips = "#1a1a4a", head = "#e8f0ff", beak = "#ffd24a",
                 sweep = 0.16, feathers = 7, bars = 3, bar_color = "#aef0ff", iris = "#7cf5ff", crest = 0.08,
                 crest_color = "#aef0ff", tail = "fan" }
  look.over = function(s)
    return each({ -1, 1 }, function(side)
      return svg.path { "M", s[1] * 0.44, s[2] * (0.5 + side * 0.12), "L", s[1] * 0.4, s[2] * (0.5 + side * 0.26),
                        "L", s[1] * 0.46, s[2] * (0.5 + side * 0.27), "L", s[1] * 0.38, s[2] * (0.5 + side * 0.44),
                        stroke = "#fff6a0", strokeWidth = 5, glow = { "#7cf5ff", blur = 4 } }
    end)
  end
  return birds.bird(look)
end

return {
  bird("Owl", SMALL, { 2 }, 24, 5, 96, { size = { 70, 96 }, body = "#a0703a", wing = "#b8864a", tips = "#5a3a1a",
    head = "#d8a868", beak = "#ffcf6a", iris = "#ffd24a", tail = "fan", head_size = 0.12, bars = 2, bar_color = "#f0d8a0" }),
  bird("Crow", SMALL, { 2 }, 22, 6, 104, { size = { 72, 100 }, body = "#2a2a3a", wing = "#34344a", tips = "#101018",
    head = "#3a3a50", beak = "#606070", tail = "fan" }),
  bird("Sparrow", SMALL, { 3 }, 20, 7, 112, { size = { 60, 84 }, body = "#a8784a", wing = "#8a5a32", tips = "#4a2a14",
    head = "#7a5030", beak = "#e8c070", belly = "#f0e0c0", bars = 2, bar_color = "#f0e0c0" }),
  bird("Bluebird", SMALL, { 3 }, 18, 6, 108, { size = { 62, 88 }, body = "#3a8aff", wing = "#4aa0ff", tips = "#1a3a8a",
    head = "#5ab0ff", beak = "#303040", belly = "#ffb070" }),
  bird("Canary", SMALL, { 4 }, 16, 6, 110, { size = { 58, 82 }, body = "#ffe040", wing = "#ffd020", tips = "#c08a00",
    head = "#fff070", beak = "#ff9a30" }),
  bird("Robin", SMALL, { 4 }, 15, 5, 104, { size = { 64, 90 }, body = "#7a5a40", wing = "#8a6a4a", tips = "#3a2a1a",
    head = "#5a4030", beak = "#f0c060", belly = "#ff6a30" }),
  bird("Seagull", SMALL, { 5 }, 13, 4, 92, { size = { 84, 132 }, body = "#f4f6ff", wing = "#c8d0e0", tips = "#2a2a34",
    head = "#ffffff", beak = "#ffc040", sweep = 0.18, reach = 0.0 }),
  bird("Magpie", SMALL, { 6 }, 11, 4, 98, { size = { 90, 104 }, body = "#1a1a24", wing = "#20283a", tips = "#0a0a10",
    head = "#1a1a24", beak = "#2a2a2a", bars = 2, bar_color = "#ffffff", tail = "long" }),
  bird("Swallow", SMALL, { 6 }, 11, 4, 130, { size = { 78, 116 }, body = "#1a3a8a", wing = "#20428a", tips = "#0a1a40",
    head = "#2a4aa0", beak = "#2a2a2a", belly = "#ffe0d0", tail = "fork", sweep = 0.2 }),
  bird("Dove", SMALL, { 8 }, 9, 3, 96, { size = { 80, 112 }, body = "#ffffff", wing = "#eef2ff", tips = "#b8c0d8",
    head = "#ffffff", beak = "#ffb0a0", iris = "#ff8060" }),
  bird("Parrot", SMALL, { 9 }, 8, 2, 90, { size = { 92, 116 }, body = "#3ac84a", wing = "#2aa03a", tips = "#1a4aff",
    head = "#ff3a2a", beak = "#fff0c0", tail = "long", tail_color = "#ff3a2a", bars = 1, bar_color = "#ffe040" }),
  bird("Hummingbird", SMALL, { 10 }, 7, 2, 150, { size = { 56, 88 }, body = "#20c8a0", wing = "#80f0ff", tips = "#3a6aff",
    head = "#ff3a8a", beak = "#202020", beak_length = 0.14, sweep = 0.08 }, { swim = { beat = 0.12, sway = 1, flap = 0.45 } }),
  bird("Kingfisher", SMALL, { 12 }, 7, 1, 120, { size = { 72, 96 }, body = "#20a0ff", wing = "#1a80e0", tips = "#0a3a8a",
    head = "#2ab8ff", beak = "#202020", beak_length = 0.13, belly = "#ff8a30", bars = 1, bar_color = "#7cf5ff" }),
  bird("Toucan", BIG, { 15 }, 6, 1, 80, { size = { 140, 160 }, body = "#1a1a20", wing = "#22222a", tips = "#000000",
    head = "#fff4d0", beak = "#ff8a1a", beak_length = 0.16, belly = "#ffe040", tail = "long" }),
  bird("Flamingo", BIG, { 18 }, 5, 1, 76, { size = { 170, 190 }, body = "#ff8ab8", wing = "#ff9ac0", tips = "#1a1a24",
    head = "#ffb0d0", beak = "#2a2a2a", tail = "fan", sweep = 0.14 }),
  bird("Pelican", BIG, { 20 }, 5, 1, 70, { size = { 170, 210 }, body = "#f4f4f8", wing = "#e8e8f0", tips = "#3a3a48",
    head = "#ffffff", beak = "#ffb040", beak_length = 0.14, sweep = 0.16 }),
  bird("GoldenCrane", BIG, { 25 }, 4, 1, 72, { size = { 180, 220 }, body = "#fff6d0", wing = "#ffe890", tips = "#c89a20",
    head = "#ff3a2a", beak = "#3a3a3a", beak_length = 0.14, tail = "long", sweep = 0.18 }, { golden = true }),
  bird("Heron", BIG, { 30 }, 3, 1, 70, { size = { 180, 230 }, body = "#8aa8d0", wing = "#7a98c8", tips = "#2a3a5a",
    head = "#c8d8f0", beak = "#ffd040", beak_length = 0.15, crest = 0.05, crest_color = "#2a3a5a", sweep = 0.2 }),
  bird("Eagle", BIG, { 35 }, 3, 1, 84, { size = { 170, 240 }, body = "#6a4a2a", wing = "#7a5632", tips = "#2a1a0a",
    head = "#f4f0e8", beak = "#ffc020", iris = "#ffd24a", feathers = 7, sweep = 0.14 }),
  bird("Peacock", BIG, { 40 }, 2, 1, 66, { size = { 200, 200 }, body = "#1a60d0", wing = "#2a80c8", tips = "#0a3a6a",
    head = "#2a8aff", beak = "#c8c0a0", crest = 0.06, crest_color = "#2ad8ff", tail = "streamers", tail_color = "#2ab870" }),
  bird("GoldenEagle", SPECIAL, { 50, 70 }, 2, 1, 84, { size = { 200, 270 }, body = "#c88a20", wing = "#ffc830", tips = "#8a5000",
    head = "#fff0a0", beak = "#ff8a00", iris = "#ff3a2a", feathers = 7, sweep = 0.15, bars = 2, bar_color = "#fff6c0" },
    { golden = true }),
  bird("GoldenPhoenix", SPECIAL, { 60, 80 }, 2, 1, 70, { size = { 230, 260 }, body = "#ffb020", wing = "#ff6a20", tips = "#ffe040",
    head = "#ffd040", beak = "#fff0c0", iris = "#ff2a1a", crest = 0.09, crest_color = "#ff3a1a", tail = "streamers",
    tail_color = "#ff8a20", sweep = 0.16, bars = 2, bar_color = "#ffe890" }, { golden = true }),
  bird("StormHawk", SPECIAL, { 70, 90 }, 1, 1, 96, { size = { 200, 260 }, body = "#4a4a6a", wing = "#6a6aa0", tips = "#20203a",
    head = "#c8c8f0", beak = "#ffd040", iris = "#7cf5ff", sweep = 0.2, bars = 3, bar_color = "#aef0ff" }),
  bird("RainbowLory", SPECIAL, { 80, 100 }, 1, 1, 80, { size = { 180, 240 }, body = "#3a6aff", wing = "#3ad05a", tips = "#ff3a3a",
    head = "#ff8a20", beak = "#ffd040", belly = "#ffe040", tail = "long", tail_color = "#b050ff", bars = 3, bar_color = "#ffe040" }),
  bird("SilverSwan", SPECIAL, { 90, 120 }, 1, 1, 66, { size = { 240, 280 }, body = "#f4f8ff", wing = "#e0e8ff", tips = "#a0b0d0",
    head = "#ffffff", beak = "#ff8a40", breadth = 0.18, sweep = 0.1, bars = 2, bar_color = "#ffffff" }, { golden = true }),
  -- 25 and 26: the bosses, which come at once with their storm.
  { name = "Thunderbird", kind = BOSS, pays = { 200, 400 }, weight = 0, speed = 56, circles = { 3, 80 }, golden = true,
    death = birds.fall,
    swim = { beat = 1.1, sway = 3, flap = 0.3, waves = 0.05 }, drawing = thunderbird { 420, 560 } },
  { name = "SkyDragon", kind = BOSS, pays = { 300, 600 }, weight = 0, speed = 70, circles = { 7, 44 }, golden = true,
    swim = { beat = 2.2, sway = 52, waves = 1.5, columns = 32 },
    drawing = creatures.dragon { size = { 660, 240 }, skin = "#7cc8ff", mane = "#ffd24a" } },
}
