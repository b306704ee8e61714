-- The effects of a game of the lineage, by id: its cannons' nets, its catches, the coins under a big tip, the
-- turning sea, the mega-win, the lightning line and its buffs. Ids name the same effects in every game, each
-- drawn from its own bundle: SeaKing, the first of them, maps them (`maps`), and names them.
local fx = require "games.fishing.common.fx"
local motion = require "games.fishing.common.motion"
local seascape = require "games.fishing.common.seascape"

local OVER_CATCHES = fx.OVER_CATCHES
local once, loop = motion.once, motion.loop
local ring, flicker, alpha, notice = fx.ring, fx.flicker, fx.alpha, fx.notice
local function banner(color, height, children) return fx.banner(color, height, children, "#bff6ff") end

return function(gear, maps)
-- Under the sky bubbles are feathers.
local bubbles = gear.airborne and fx.feathers or fx.bubbles
local bubbling = gear.airborne and fx.feathering or fx.bubbling
local mote = gear.airborne and fx.feather() or seascape.bubble()
local function effect(id, name, tree)
  if maps then return kit.effect(id, name, tree) end
  template(name, tree:set { name = name })
end

for number, tier in ipairs(gear.tiers) do
  effect(tier.effect, "SKNet" .. number, node { bubbling(4, 200),
    kit.Image { "net" .. number, name = "Mesh", size = tier.net, once(0.6, {
      { field = "scale", times = { 0, 0.16, 0.36, 0.6 }, values = { 0.2, 1.08, 0.94, 0.7 }, ease = "OutQuad" },
      { field = "rotation.z", values = { 0, 24 } },
      { field = "alpha", times = { 0, 0.36, 0.6 }, values = { 1, 1, 0 } } }) } })
end

effect(gear.catch_effect, "SKBigCatch", node { ring("#bff6ff", 360, 0.6), kit.Burst { count = 22 }, bubbles(14, 420) })
effect(gear.grand_catch_effect, "SKGrandCatch", node { ring("#ffd24a", 640, 0.8), kit.Burst { size = 480 },
  kit.Burst { name = "Coins", size = 500, picture = "coin", count = 28, color = "white",
              particles = { additive = false, size = { 26, 42 }, tumble = { 400, 800 }, endScale = 1 } },
  bubbles(22, 600) })

-- The coins that burst at a seat under its big tip.
effect(1115, "SKBuffCoin", node { Widget { depth = 28 },
  kit.Burst { name = "Coins", size = 260, picture = "coin", count = 16, color = "white",
              particles = { additive = false, size = { 22, 34 }, tumble = { 300, 700 }, endScale = 1 } },
  ring("#ffe08a", 260, 0.6) })

-- Hold your fire: a great wave sweeps the sea, for a boss or a tide.
effect(1116, "SKSeaTurns", notice(5, {
  node { name = "Surf", Sprite { picture = "surf", size = { 900, 750 } }, Anchor { stretch = "Vertical" },
         once(4.2, { { field = "position.x", values = { -1300, 1500 } } }) },
  flicker("#7cf5ff", loop(0.9, alpha(0.15, 0.55, 0.15)), false, "Rim"),
  banner("#063a8f", 140, {
    kit.Text { text("The sea is turning!", "海浪翻涌！"), style = "display", fontSize = 50, width = 600, at = { 70, 0 } },
    kit.Icon { "water-wave", size = 130, at = { -320, 8 } } }) }))

-- The mega-win of a boss. Code gives "flicker" one of three pictures and rolls the number.
effect(1119, "SKMegaWin", node { Widget { depth = OVER_CATCHES + 2 },
  flicker("#ffffff", loop(0.5, alpha(0.35, 0.85, 0.35))),
  kit.Rays { size = 900, at = { 0, 60 } }, kit.CoinShower { size = 1100, count = 120, picture = "coin", loop = true, at = { 0, -160 } },
  once(6, { { field = "alpha", times = { 0, 0.3, 5.5, 6 }, values = { 0, 1, 1, 0 } },
            { path = "Banner", field = "scale", times = { 0, 0.5 }, values = { 0.2, 1 }, ease = "OutBack" } }),
  banner("#5a1a04", 200, {
    kit.Icon { "trophy", size = 200, at = { 0, 190 } },
    kit.Text { text("MEGA WIN", "超级大奖"), style = "display", fontSize = 60, width = 600, at = { 0, 50 } },
    kit.Number { name = "Prize", style = "win", fontSize = 76, width = 640, at = { 0, -36 },
                 plain = gear.plain_prizes } }) })

-- A lightning line: code places the bolt's start and its end.
local line_end = kit.Image { "kit/glow", name = "End", size = 46, color = "#b9b0ff", additive = true }
effect(1121, "SKLightningLine", node { Widget { depth = OVER_CATCHES - 1 }, once(3, alpha(0.9, 0.5, 0.85, 0.4, 0.7, 0.3, 0)),
  node { name = "Bolt", LightningBolt { picture = "bolt", additive = true, width = 22, color = "#d8d0ff", endPoint = line_end } },
  line_end })

-- The buffs, by id: what each shows while its catch is held.
local whirl = function(b) return kit.Image { "whirl", size = 700, loop(1, { { field = "rotation.z", values = { 0, 360 } } }),
  once(b.seconds, { { field = "scale", values = { 0.1, 1, 1.05, 0.9, 0 }, ease = "InOutSine" } }) } end
local BUFF_LOOKS = {
  function(b) return { ring(b.color, 500, 0.8), kit.Sparkle { size = { 300, 200 }, count = 24 } } end,
  function(b) return { flicker("#ffb070", once(0.5, alpha(0.6, 0)), true), ring(b.color, 1200, 1), kit.Burst { size = 700, count = 50 },
                       bubbles(40, 1100) } end,
  function(b) return { flicker("#b9b0ff", once(0.6, alpha(0.5, 0, 0.35, 0, 0.15, 0)), true), ring(b.color, 700, 0.7),
                       kit.Burst { size = 420, color = "#cfc4ff" } } end,
  function(b) return { whirl(b), node { name = "Inflow", ParticleSystem { picture = mote, loop = false, duration = 1.5,
    rate = 70, source = "Ring", area = { 1100, 700 }, outward = true, speed = { -620, -460 }, life = { 0.6, 0.8 }, size = { 12, 34 } } } } end,
  function(b) return { flicker("#7cf5ff", loop(0.3, alpha(0.05, 0.22, 0.05)), true), ring(b.color, 1300, 1.2),
                       kit.Burst { size = 900, count = 60, color = "#dff8ff" } } end,
  function(b) return { kit.Rays { size = 520 }, ring(b.color, 600, 0.9), kit.Sparkle { size = { 400, 260 }, count = 30 } } end,
  -- The eruption glows along the screen's edges: a light over all of the sea would burn its pale fish white.
  function(b) return { flicker("#ff6a3d", loop(0.4, alpha(0.3, 0.75, 0.3))), ring(b.color, 1500, 1.2),
                       kit.Burst { size = 900, count = 70, color = "#ffb070" }, bubbles(60, 1300) } end,
  function(b) return { fx.frost(once(b.seconds, { { field = "alpha", times = { 0, 0.6, b.seconds - 0.6, b.seconds },
                                                    values = { 0, 0.95, 0.95, 0 } } })), ring(b.color, 1000, 1.4),
                       kit.Sparkle { size = { 900, 500 }, count = 40 } } end,
}
for id, buff in ipairs(gear.buffs) do
  effect(920010 + id, "SKBuff" .. id, node { Widget { depth = OVER_CATCHES - 2 }, (BUFF_LOOKS[id] or BUFF_LOOKS[#BUFF_LOOKS])(buff),
    kit.Image { "buff_icon" .. id, name = "Sign", size = 150, once(buff.seconds, {
      { field = "scale", times = { 0, 0.3, buff.seconds }, values = { 0.3, 1.2, 1 }, ease = "OutBack" } }) } })
end
end
