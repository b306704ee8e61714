-- CatchBird's effects: the lineage's, drawn from this bundle, and the bird tables' own.
local birds = require "games.fishing.common.bird_effects"

require "games.fishing.common.lineage.effects"(require "games.fishing.catchbird.gear", false)
require("games.fishing.common.special_guns").effects(false)

birds.multiple(1156, "CBMultiple")
birds.whirlwind(1157, "CBWhirlwind")
birds.rare(1152, "CBRare", "#ffe08a")
birds.egg("BirdEggEffect", "bird_egg")
