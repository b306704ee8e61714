local gear = require "games.fishing.catchfish.gear"
local motion = require "games.fishing.common.motion"
local fx = require "games.fishing.common.fx"
local seascape = require "games.fishing.common.seascape"

local once, loop = motion.once, motion.loop
local bubbles, ring, flicker, alpha, notice, banner = fx.bubbles, fx.ring, fx.flicker, fx.alpha, fx.notice, fx.banner

for number, tier in ipairs(gear.tiers) do
  kit.effect(tier.effect, "Net" .. number, node { fx.bubbling(4, 200),
    kit.Image { "net" .. number, name = "Mesh", size = tier.net, once(0.6, {
      { field = "scale", times = { 0, 0.16, 0.36, 0.6 }, values = { 0.2, 1.08, 0.94, 0.7 }, ease = "OutQuad" },
      { field = "rotation.z", values = { 0, 24 } },
      { field = "alpha", times = { 0, 0.36, 0.6 }, values = { 1, 1, 0 } } }) } })
end

kit.effect(gear.catch_effect, "BigCatch", node { ring("#ffe08a", 340, 0.6), kit.Burst { count = 20 }, bubbles(14, 420) })
kit.effect(gear.grand_catch_effect, "GrandCatch", node { ring("#ffd24a", 620, 0.8), kit.Burst { size = 460 },
  kit.Burst { name = "Coins", size = 480, picture = "coin", count = 26, color = "white",
              particles = { additive = false, size = { 26, 42 }, tumble = { 400, 800 }, endScale = 1 } },
  bubbles(22, 600) })
kit.effect(1079, "ChipArrival", kit.Image { "kit/glow", size = 130, color = "#ffd75e", additive = true,
  kit.Image { "kit/spark", size = 100, additive = true } })

kit.effect(1074, "BuffSign", node { script = "CFHBuffSign",
  kit.Image { name = "Icon", bind = "bufficon", size = 150,
              loop(1, { { field = "scale", values = { 0.94, 1.06, 0.94 }, ease = "InOutSine" } }) } })

local whirlpool, double, lightning, bomb = table.unpack(gear.buffs)
kit.effect(whirlpool.effect, "Whirlpool", node {
  kit.Image { "whirl", size = 760, once(whirlpool.seconds, {
    { field = "rotation.z", values = { 0, 900 } },
    { field = "scale", values = { 0.1, 1, 1.05, 0.9, 0 }, ease = "InOutSine" } }) },
  node { name = "Inflow", ParticleSystem { picture = seascape.bubble(), loop = false, duration = 1.3, rate = 70,
    source = "Ring", area = { 1100, 700 }, outward = true, speed = { -620, -460 }, life = { 0.6, 0.8 }, size = { 12, 34 } } } })
kit.effect(double.effect, "DoublePay", node { ring(double.color, 900, 0.9),
  flicker(double.color, loop(1.25, alpha(0.12, 0.4, 0.12))) })
kit.effect(lightning.effect, "Thunder", node { flicker("#b9b0ff", once(0.6, alpha(0.5, 0, 0.35, 0, 0.15, 0)), true),
  ring(lightning.color, 700, 0.7), kit.Burst { size = 420, color = "#cfc4ff" } })
kit.effect(bomb.effect, "DepthCharge", node { flicker("#ffb070", once(0.5, alpha(0.6, 0)), true),
  ring(bomb.color, 1500, 1), ring("#ffffff", 900, 0.6), kit.Burst { size = 800, count = 60 }, bubbles(50, 1300) })

local line_end = kit.Image { "kit/glow", name = "End", size = 120, color = "#b9b0ff", additive = true }
kit.effect(1078, "LightningLine", node { Widget {}, once(1, alpha(1, 0.6, 1, 0.7, 0)),
  node { name = "Bolt", LightningBolt { picture = "bolt", additive = true, endPoint = line_end } }, line_end })

-- Code fills the first label with the boss's multiple.
kit.effect(1066, "BossWarning", notice(3, { flicker("#ff2a1a", loop(0.75, alpha(0.2, 0.85, 0.2))),
  banner("#7a0a14", 190, {
    kit.Text { name = "Multiple", style = "win", fontSize = 56, width = 420, at = { 150, -42 } },
    kit.Text { text("The Golden Dragon wakes!", "黄金神龙来袭！"), style = "display", fontSize = 44, width = 560, at = { 150, 34 } },
    kit.Glow { size = 380, at = { -280, 0 } }, kit.Icon { "dragon-face", size = 220, at = { -280, 10 }, kit.Pulse() } }) }))

kit.effect(1071, "TideWarning", notice(5, {
  node { name = "Surf", Sprite { picture = "surf", size = { 900, 750 } }, Anchor { stretch = "Vertical" },
         once(4.2, { { field = "position.x", values = { -1300, 1500 } } }) },
  banner("#064a8f", 140, {
    kit.Text { text("A fish tide is coming!", "鱼潮来袭！"), style = "display", fontSize = 50, width = 560, at = { 70, 0 } },
    kit.Icon { "water-wave", size = 130, at = { -300, 8 } } }) }))

kit.effect(1072, "BossGone", notice(3, banner("#20184a", 100,
  kit.Text { text("The dragon got away…", "神龙逃走了……"), style = "title", fontSize = 40, width = 640 })))

kit.effect(1070, "BossCaught", notice(4, { flicker("#ffc233", loop(0.6, alpha(0.3, 0.75, 0.3))),
  kit.Rays { size = 820, at = { 0, 50 } }, kit.CoinShower { size = 1000, count = 110, picture = "coin", loop = true, at = { 0, -160 } },
  banner("#5a1a04", 170, {
    kit.Icon { "dragon-face", size = 210, at = { 0, 170 } },
    kit.Text { text("Dragon caught!", "捕获黄金神龙！"), style = "display", fontSize = 44, width = 600, at = { 0, 42 } },
    kit.Number { name = "Prize", style = "win", fontSize = 72, width = 620, at = { 0, -32 } } }) }))
