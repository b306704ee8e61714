-- What the rows, pictures and templates of cannons, skills and buffs agree on. Names are English and Chinese.
return {
  seat_colors = { [0] = "#ff9a4e", "#52d5f2", "#ffd94a", "#6ee553" },
  -- `first` is the id of the tier's first weapon.
  tiers = {
    { first = 0, barrels = 1, color = "#38b6ff", net = 104, effect = 910001, info = 910001, name = { "Reef Cannon", "珊瑚炮" } },
    { first = 3, barrels = 2, color = "#45d66f", net = 128, effect = 910002, info = 910002, name = { "Twin Cannon", "双管炮" } },
    { first = 6, barrels = 3, color = "#b566ff", net = 152, effect = 910003, info = 910003, name = { "Trident", "三叉戟炮" } },
    { first = 8, barrels = 4, color = "#ff4a3d", net = 180, effect = 910004, info = 910004, name = { "Dragon Fire", "龙焰炮" } },
  },
  skills = {
    { figure = "water-pistol", value = 1, info = 910011, name = { "Auto-fire", "自动开炮" }, short = { "Auto", "自动" } },
    { figure = "rocket", value = 0.55, info = 910012, name = { "Rapid Fire", "急速射击" }, short = { "Rapid", "急速" } },
    { figure = "bullseye", value = 0, info = 910013, name = { "Lock On", "锁定目标" }, short = { "Lock", "锁定" } },
  },
  buffs = {
    { figure = "cyclone", color = "#38d8ff", seconds = 2.2, effect = 910011, info = 910021, voice = "cf_whirlpool",
      name = { "Whirlpool", "大漩涡" } },
    { figure = "money-bag", color = "#ffc933", seconds = 10, effect = 910012, info = 910022, voice = "cf_double",
      name = { "Double Pay", "双倍奖励" } },
    { figure = "high-voltage", color = "#b58cff", seconds = 1.2, effect = 910013, info = 910023, voice = "cf_lightning",
      name = { "Lightning", "连锁闪电" } },
    { figure = "bomb", color = "#ff6a3d", seconds = 1.4, effect = 910014, info = 910024, voice = "cf_bomb",
      name = { "Depth Charge", "深水炸弹" } },
  },
  catch_effect = 910020,
  grand_catch_effect = 1065,
}
