-- Every card table in Chinese as it opens, on a 4:3 tablet, a 16:9 phone and a 20:9 phone. A table's limit is
-- grouped as the Chinese client groups whole chips, by four.
local LIMITS = { Baccarat = "本桌限红 5000", BaiRenNiuNiu = "本桌限红 5000", BaiRenHHDZ = "本桌限红 1,0000",
                 DragonTiger = "本桌限红 1,0000" }
require("app.shapes").tour("shapes", { "Baccarat", "BlackJack", "VideoPoker", "BaiRenNiuNiu", "CowBoy", "BaiRenHHDZ", "DragonTiger", "GoldFlower", "FightLandlord" }, 40,
  function(tile)
    if LIMITS[tile.mode] then expect(text(tile.mode == "Baccarat" and "Limit/Label" or "Limit"), LIMITS[tile.mode]) end
  end)
