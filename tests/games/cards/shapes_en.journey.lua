-- Every card table in English as it opens, on a 4:3 tablet, a 16:9 phone and a 20:9 phone.
require("app.shapes").tour("shapes", { "Baccarat", "BlackJack", "VideoPoker", "BaiRenNiuNiu", "CowBoy", "BaiRenHHDZ", "DragonTiger", "GoldFlower", "FightLandlord" }, 10)
