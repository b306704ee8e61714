require "games.fishing.common.lineage.rows" {
  prefix = "Bncf", short = "BN", cannon = "BncfCannon", weapons = 10,
  gear = require "games.fishing.bncf.gear", species = require "games.fishing.bncf.species",
}
