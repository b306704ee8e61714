-- The drill crab that the server lends a seat for one shot: its pictures, its burst (effect 1126) and the gun
-- that takes the cannon's place on the seat. Every game that has the super bullet draws it from here.
local fx = require "games.fishing.common.fx"
local motion = require "games.fishing.common.motion"

local guns = {}

local INK = "#1a1430"
local SHELL = svg.linear { "#ffd0a0", "#ff7a3a", "#b8320e" }
local STEEL = svg.linear { "#6a7a90", "#f4fbff", "#a8b8cc", "#4a5a70", angle = 90 }

-- Pictures of the bundle that calls it: the crab, its claw-held drill, and the drill's trail.
function guns.pictures()
  -- The crab sits across its gun, claws up round the barrel's root.
  picture("drill_crab", { size = { 190, 130 },
    each({ -1, 1 }, function(side)
      return { each(3, function(n)
        local x0, y0 = 95 + side * 38, 70 + n * 9
        return svg.path { "M", x0, y0, "Q", x0 + side * 36, y0 - 6, x0 + side * (54 + 4 * n), y0 + 22 + 3 * n,
                          stroke = "#8a2a0a", strokeWidth = 7, attrs = { ["stroke-linecap"] = "round" } }
      end),
        svg.path { "M", 95 + side * 30, 64, "Q", 95 + side * 62, 40, 95 + side * 52, 16, stroke = "#8a2a0a",
                   strokeWidth = 12, attrs = { ["stroke-linecap"] = "round" } },
        svg.ellipse { at = { 95 + side * 50, 16 }, size = { 34, 26 }, fill = SHELL, stroke = INK, strokeWidth = 1.5 } }
    end),
    svg.ellipse { at = { 95, 78 }, size = { 120, 74 }, fill = SHELL, stroke = INK, strokeWidth = 2, shadow = true },
    svg.ellipse { at = { 95, 70 }, size = { 80, 34 }, fill = svg.alpha("#ffffff", 0.25) },
    each({ -1, 1 }, function(side)
      return { svg.line { { 95 + side * 14, 50 }, { 95 + side * 20, 32 }, stroke = "#8a2a0a", strokeWidth = 4 },
               svg.circle { at = { 95 + side * 20, 30 }, radius = 8, fill = "#ffffff", stroke = INK, strokeWidth = 1.5 },
               svg.circle { at = { 95 + side * 21, 28 }, radius = 4, fill = INK } }
    end) })

  -- Points up; its tip is at the top.
  picture("drill", { size = { 64, 130 }, svg.group { shadow = true,
    svg.rect { at = { 32, 112 }, size = { 40, 32 }, radius = 6, fill = svg.linear { "#ffe9a0", "#f0b030", "#8a5408" },
               stroke = INK, strokeWidth = 1.5 },
    svg.polygon { { 6, 98 }, { 58, 98 }, { 32, 4 }, fill = STEEL, stroke = INK, strokeWidth = 1.5 },
    each(5, function(n)
      local y, half = 92 - n * 17, 24 - n * 4.6
      return svg.path { "M", 32 - half, y, "Q", 32, y - 14, 32 + half * 0.9, y - 10, stroke = "#3a4658", strokeWidth = 3 }
    end) } })

  picture("drill_trail", { size = { 80, 200 }, scale = 1,
    svg.ellipse { at = { 40, 120 }, size = { 60, 170 }, blur = 6,
                  fill = svg.linear { "#ffb04a00", { 0.5, "#ffb04aa0" }, "#fff4c8", angle = 90 } } })
end

-- The burst of the drill, where it stands when the server says so. The first game to make it maps its id.
function guns.effects(maps)
  local effect = maps and kit.effect or function(_, name, tree) template(name, tree:set { name = name }) end
  effect(1126, "DrillBurst", node { Widget { depth = fx.OVER_CATCHES - 3 },
    fx.ring("#ffb04a", 700, 0.7), fx.ring("#ffffff", 420, 0.4), kit.Burst { size = 560, count = 46, color = "#ffd28a" },
    fx.bubbles(40, 700),
    kit.Image { "kit/glow", size = 360, color = "#ffcf6a", additive = true,
      motion.once(0.8, { { field = "scale", values = { 0.3, 1.4 } }, { field = "alpha", values = { 1, 0 } } }) } })
end

-- The seat's drill gun, as its `superGun`, where the cannon stands; `drill` names the game's drill class.
-- `inward` is 1 on a bottom seat and -1 on a top one.
function guns.super_gun(drill, inward)
  return node { name = "SuperGun", script = "SuperGun", bind = "superGun", at = { 0, 8 * inward },
    node { name = "DrillCrab", bind = "weapon", active = false,
      node { name = "Barrel", bind = "barrel", at = { 0, 6 },
        node { name = "Drill", script = drill, bind = "superBullet", at = { 0, 62 },
          kit.Image { "drill", name = "Bit", size = { 64, 130 },
            motion.loop(0.25, { { field = "scale.x", values = { 1, 0.86, 1 } } }) },
          kit.Image { "drill_trail", name = "Trail", bind = "bulletEffet", size = { 80, 200 }, at = { 0, -110 }, additive = true,
                      active = false } } },
      kit.Image { "drill_crab", name = "Crab", size = { 190, 130 }, at = { 0, -6 * inward }, rotation = inward < 0 and 180 or 0 },
      kit.Button { text("Fire!", "发射！"), name = "Fire", bind = "button", style = "orange", size = { 132, 54 },
                   at = { 150, 10 * inward }, active = false } } }
end

return guns
