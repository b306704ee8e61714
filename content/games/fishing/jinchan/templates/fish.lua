require "games.fishing.common.lineage.fish_templates"(require "games.fishing.jinchan.gear",
                                                    require "games.fishing.jinchan.species", "JC")
