-- The window over a bird table: the lineage's, with the cannon's bolt for each seat's lock, a seat's two
-- prompts of what a catch won, and the migration of a flock. A game gives the lineage's fields, and:
--   drill           the class of its seats' drill
--   seat_marks(inward, outward, middle)   what else each seat shows, over its cannon
--   windfall        whether an own catch of a hundred times the shot has its windfall
--   notices(depth)  what else the window shows over the sky
--   prompt_at(inward, outward)  where a seat's prompts stand when nothing is under them, if not over its cannon
local motion = require "games.fishing.common.motion"
local special_guns = require "games.fishing.common.special_guns"

local CATCHES = 10

-- Over the cannon; the seat puts them over "You are here" and its big tips while those show.
local function prompts(at)
  return each(2, function(n)
    return node { name = "Prompt" .. n, bind = "prompt" .. n, active = false, at = at,
      Widget { depth = CATCHES + 4 },
      kit.Image { "kit/glow", size = 200 + 60 * n, color = n == 1 and "#ffe08a" or "#ff6a6a", additive = true,
                  kit.Pulse { scale = 1.15, seconds = 0.3 } },
      kit.Image { "prompt_plate" .. n, size = { 220, 90 } },
      kit.Text { name = "Amount", style = "win", fontSize = 34 + 6 * n, width = 150, at = { 22, 0 } } }
  end)
end

-- A flock crosses the sky: hold your fire.
local function migration(depth)
  local flock = each(9, function(n)
    local row, column = (n - 1) % 3, (n - 1) // 3
    return kit.Icon { "bird", size = 70 - 8 * row, at = { -column * 90 - row * 40, (row - 1) * 70 + column * 12 } }
  end)
  return node { name = "Migration", bind = "qianxiAnim", active = false, Widget { depth = depth },
    motion.once(4, { { field = "alpha", times = { 0, 0.3, 3.5, 4 }, values = { 0, 1, 1, 0 } },
                     { path = "Flock", field = "position.x", values = { -900, 1000 } } }),
    node { name = "Flock", at = { 0, 170 }, flock },
    kit.Box { style = "pill", size = { 700, 110 }, radius = 55, fill = "#0a2a5ae6", stroke = "#bff6ff", strokeWidth = 3,
      kit.Icon { "dashing-away", size = 80, at = { -280, 0 } },
      kit.Text { text("A flock migrates: hold your fire!", "鸟群迁徙，暂停开炮！"), style = "display", fontSize = 36,
                 width = 540, at = { 40, 0 } } } }
end

-- A windfall: a hundred times the shot, or more.
local function windfall(depth)
  return {
    node { name = "Flicker", bind = "flicker", active = false, Widget { depth = depth }, Anchor { stretch = "Cover" },
      Sprite { size = { 1334, 750 }, additive = true, alpha = 0.7 },
      motion.loop(0.5, { { field = "alpha", values = { 0.35, 0.85, 0.35 } } }) },
    node { name = "Windfall", bind = "hengcaiAnim", active = false, Widget { depth = depth + 1 },
      motion.once(4.2, { { field = "alpha", times = { 0, 0.3, 3.8, 4.2 }, values = { 0, 1, 1, 0 } },
                         { path = "Plate", field = "scale", times = { 0, 0.5 }, values = { 0.2, 1 }, ease = "OutBack" } }),
      kit.Rays { size = 900, at = { 0, 40 } },
      kit.CoinShower { size = 1100, count = 100, picture = "coin", loop = true, at = { 0, -160 } },
      node { name = "Plate",
        kit.Icon { "nest-with-eggs", size = 180, at = { 0, 150 } },
        kit.Text { text("WINDFALL!", "横财！"), style = "display", fontSize = 66, width = 600, at = { 0, 40 } } },
      kit.Text { name = "Amount", bind = "hengcaiTxt", style = "win", fontSize = 80, width = 700, at = { 0, -60 } } } }
end

return function(spec)
  spec.lock = spec.lock or require("games.fishing.common.lineage.locks").bolt
  spec.under_cannon = function() return {} end
  spec.over_cannon = function(inward, outward, middle)
    return { special_guns.super_gun(spec.drill, inward),
             prompts(spec.prompt_at and spec.prompt_at(inward, outward) or { 0, inward * 131 }),
             spec.seat_marks and spec.seat_marks(inward, outward, middle) or {} }
  end
  local more = spec.notices
  spec.notices = function(depth)
    return { migration(depth), spec.windfall and windfall(depth + 2) or {}, more and more(depth + 4) or {} }
  end
  require "games.fishing.common.lineage.window"(spec)
end
