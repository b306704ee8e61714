require "games.fishing.common.lineage.rows" {
  prefix = "CatchBird", short = "CB", cannon = "CatchBirdCannon", weapons = 10,
  gear = require "games.fishing.catchbird.gear", species = require "games.fishing.catchbird.species",
}
