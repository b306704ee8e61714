require "games.fishing.common.lineage.effects"(require "games.fishing.jinchan.gear", false)
require("games.fishing.common.special_guns").effects(false)
