-- Bncf's pictures: the lineage's, the drill's that its seats hold, the golden and the silver egg, and the
-- plates of the seats' prompts.
require "games.fishing.common.lineage.pictures"(require "games.fishing.bncf.gear",
                                                require "games.fishing.bncf.species", "BN")
require("games.fishing.common.special_guns").pictures()
require("games.fishing.common.bird_pictures")()
