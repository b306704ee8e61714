-- The fish's models, the bullets of the six seats, the coins that fly from a catch, and the tips of catches.
require "games.fishing.common.lineage.fish_templates"(require "games.fishing.newjinchan.gear",
                                                    require "games.fishing.newjinchan.species", "NJ")
