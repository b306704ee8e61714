-- Bncf's effects: the lineage's, drawn from this bundle, the bird tables' own, and the banner of a catch of
-- eighty times the shot, whose amount rolls up.
local birds = require "games.fishing.common.bird_effects"
local fx = require "games.fishing.common.fx"
local motion = require "games.fishing.common.motion"

require "games.fishing.common.lineage.effects"(require "games.fishing.bncf.gear", false)
require("games.fishing.common.special_guns").effects(false)

birds.multiple(1170, "BNMultiple")
birds.whirlwind(1172, "BNWhirlwind")
birds.rare(1162, "BNThreeJoys", "#ff8a4a")
birds.rare(1163, "BNFourJoys", "#7cf5ff")
birds.egg("BirdEggEffect", "bird_egg")
birds.egg("BirdEggEffectSilver", "bird_egg_silver")

kit.effect(1174, "BNBigMultiple", node { Widget { depth = fx.OVER_CATCHES + 1 },
  motion.once(4, { { field = "alpha", times = { 0, 0.3, 3.6, 4 }, values = { 0, 1, 1, 0 } },
                   { path = "Banner", field = "scale", times = { 0, 0.4 }, values = { 1.6, 1 }, ease = "OutBack" } }),
  kit.Rays { size = 700, at = { 0, 30 } },
  fx.banner("#6a0a1a", 170, {
    kit.Icon { "sunrise", size = 130, at = { -330, 10 } },
    kit.Text { text("A GREAT CATCH!", "大倍数！"), style = "display", fontSize = 44, width = 500, at = { 60, 36 } },
    kit.Number { name = "Prize", style = "win", fontSize = 60, width = 520, at = { 60, -30 } } }, "#ffd24a") })

-- The ninth buff, which the lineage's first game does not have, is mapped here.
row("GameObjectMapping", { keyId = 920019, iID = 920019, igroup = 1, szGameObjectName = "SKBuff9", szPcPath = "SKBuff9" })
