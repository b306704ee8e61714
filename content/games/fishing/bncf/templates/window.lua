-- The window over the Bncf sky: the bird window, with a mark on each seat whose shots come by themselves,
-- and the three phoenixes that fly over the table when they are caught.
local motion = require "games.fishing.common.motion"

-- It crosses the table in its seconds, trailing fire, under its name.
local function phoenix(name, bind, picture, seconds, words, color)
  return node { name = name, bind = bind, active = false, Widget { depth = 30 },
    motion.once(seconds, { { field = "alpha", times = { 0, 0.4, seconds - 0.5, seconds }, values = { 0, 1, 1, 0 } },
                           { path = "Flight", field = "position.x", values = { -900, 900 }, ease = "InOutSine" },
                           { path = "Flight", field = "position.y", values = { -120, 80, -40 }, ease = "InOutSine" } }),
    kit.Glow { size = { 1400, 500 }, color = color, alpha = 0.35 },
    node { name = "Flight", kit.Sparkle { size = { 500, 300 }, count = 30 },
      kit.Image { "kit/glow", size = { 700, 260 }, color = color, additive = true, at = { -200, 0 } },
      kit.Image { picture, size = { 420, 480 } } },
    -- Over its flight, clear of the cannons of the seats at the top and at the bottom.
    kit.Text { words, style = "display", fontSize = 48, width = 700, at = { 0, 215 } } }
end

require "games.fishing.common.bird_window" {
  prefix = "Bncf", gear = require "games.fishing.bncf.gear", settings = true, drill = "BncfSuperBullet",
  small_tip_words = text("Caught!", "捕获！"), appear_words = text("A treasure flies in!", "宝藏鸟出现！"),
  lock_hint = text("Tap a bird", "点鸟切换"),
  bosses = { { 35, "eagle", { "The Roc darkens the sky!", "大鹏遮天！" } },
             { 37, "dragon", { "The Sky Dragon soars in!", "天空之龙来袭！" } } },
  seat_marks = function(inward, outward)
    return node { name = "AutoMark", bind = "autoShoot", active = false, at = { outward * 100, inward * 40 },
      kit.Tag { text("AUTO", "自动"), style = "blue", size = { 84, 30 }, kit.Blink { seconds = 0.8 } } }
  end,
  notices = function(depth)
    return { phoenix("RedFlamePhoenix", "chiYanFengHuangAnim", "fish_RedFlamePhoenix", 3.5,
                     text("The Red Flame Phoenix rises!", "赤焰凤凰降临！"), "#ff5a1a"),
             phoenix("Phoenix", "fengHuangAnim", "fish_Phoenix", 7, text("The Phoenix spreads its wings!", "凤凰展翅！"),
                     "#ffb020"),
             phoenix("AuspiciousPhoenix", "tianRuiFengHuangAnim", "fish_AuspiciousPhoenix", 8.5,
                     text("The Auspicious Phoenix blesses the table!", "天瑞凤凰赐福！"), "#c8a0ff") }
  end,
}
