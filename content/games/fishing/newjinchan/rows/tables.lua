require "games.fishing.common.lineage.rows" {
  prefix = "NewJinChan", short = "NJ", cannon = "NewJinChanCannon", weapons = 10, words = true,
  gear = require "games.fishing.newjinchan.gear", species = require "games.fishing.newjinchan.species",
}

-- Each seat's bullets hit with the effect of its own colour.
for seat = 0, 5 do
  row("NewJinChanPlayerBulletTable", { keyId = seat, iSeat = seat, iEffectid = 1201 + seat })
end
