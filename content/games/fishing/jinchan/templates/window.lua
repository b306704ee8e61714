-- The window over the JinChan sea: the lineage's, with an aim mark for each seat's lock, and the drill that
-- its seats hold.
local special_guns = require "games.fishing.common.special_guns"

require "games.fishing.common.lineage.window" {
  prefix = "JinChan", gear = require "games.fishing.jinchan.gear", settings = false,
  small_tip_words = text("Caught!", "捕获！"),
  -- Its big tips all lie at one place, where a stack of them starts, clear of the cannon.
  tip_anchor = 184,
  bosses = { { 25, "frog", { "The Golden Toad appears!", "金蟾现身！" } },
             { 26, "dragon", { "The Fortune Dragon comes!", "招财神龙降临！" } } },
  lock = function(number, color, depth)
    local mark = node { name = "Aim" .. number, active = false, Widget { depth = depth - 1 },
      kit.Image { "aim_mark", size = 110, color = color, kit.Spin { seconds = 3 }, kit.Pulse { scale = 1.1, seconds = 0.4 } } }
    return { mark }, { aim_Point = mark }
  end,
  under_cannon = function() return {} end,
  over_cannon = function(inward) return special_guns.super_gun("JinChanSuperBullet", inward) end,
}
