require "games.fishing.common.lineage.rows" {
  prefix = "JinChan", short = "JC", cannon = "JinChanCannon", weapons = 10, words = true,
  gear = require "games.fishing.jinchan.gear", species = require "games.fishing.jinchan.species",
}
