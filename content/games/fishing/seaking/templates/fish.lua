require "games.fishing.common.lineage.fish_templates"(require "games.fishing.seaking.gear",
                                                    require "games.fishing.seaking.species", "SK")
