local fx = require "games.fishing.common.fx"
local motion = require "games.fishing.common.motion"

-- SeaKing maps the lineage's effects, which its followers draw from their own bundles.
require "games.fishing.common.lineage.effects"(require "games.fishing.seaking.gear", true)
require("games.fishing.common.special_guns").effects(true)

-- The sea opens for a stage boss.
kit.effect(1159, "SKBossGate", node { motion.once(5, { { field = "alpha", times = { 0, 0.5, 4.2, 5 }, values = { 0, 1, 1, 0 } } }),
  kit.Image { "whirl", size = 900, alpha = 0.45, motion.loop(3, { { field = "rotation.z", values = { 0, 360 } } }) },
  fx.ring("#ff5a3c", 1200, 1.6), fx.bubbles(60, 900) })
