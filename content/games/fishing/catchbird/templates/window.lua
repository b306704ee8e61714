-- The window over the CatchBird sky: the bird window, with the windfall of a very large catch.
require "games.fishing.common.bird_window" {
  prefix = "CatchBird", gear = require "games.fishing.catchbird.gear", settings = true, drill = "CatchBirdSuperBullet",
  small_tip_words = text("Caught!", "捕获！"), appear_words = text("A treasure flies in!", "宝藏鸟出现！"),
  lock_hint = text("Tap a bird", "点鸟切换"), windfall = true,
  -- Its big tips all lie at one place, where a stack of them starts, clear of the cannon.
  tip_anchor = 184,
  bosses = { { 25, "eagle", { "The Thunderbird descends!", "雷鸟降临！" } },
             { 26, "dragon", { "The Sky Dragon soars in!", "天空之龙来袭！" } } },
}
