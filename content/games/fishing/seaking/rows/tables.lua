require "games.fishing.common.lineage.rows" {
  prefix = "ZodoZaVed", short = "SK", cannon = "SeaKingCannon",
  gear = require "games.fishing.seaking.gear", species = require "games.fishing.seaking.species",
}
