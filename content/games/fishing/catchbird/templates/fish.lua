-- The birds' models, the bullets, the coins that jump out of a catch, and the tips of catches.
require "games.fishing.common.lineage.fish_templates"(require "games.fishing.catchbird.gear",
                                                    require "games.fishing.catchbird.species", "CB")
