-- The birds' models, the bullets, the coins that jump out of a catch, and the tips of catches.
require "games.fishing.common.lineage.fish_templates"(require "games.fishing.bncf.gear",
                                                    require "games.fishing.bncf.species", "BN")
