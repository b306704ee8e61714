-- CatchBird's pictures: the lineage's, the drill's that its seats hold, and the bird tables' own.
require "games.fishing.common.lineage.pictures"(require "games.fishing.catchbird.gear",
                                                require "games.fishing.catchbird.species", "CB")
require("games.fishing.common.special_guns").pictures()
require("games.fishing.common.bird_pictures")()
