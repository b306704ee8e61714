-- What the rows, pictures and templates of Bncf's cannons, skills and buffs agree on: a court of a hundred
-- birds under a golden dawn. Names are English and Chinese.
return {
  seat_colors = { [0] = "#ffd24a", "#ff8a5a", "#ff6ab0", "#b08aff" },
  -- `first` is the id of the tier's first weapon.
  tiers = {
    { first = 0, barrels = 1, color = "#ffb84a", net = 110, effect = 920001 },
    { first = 3, barrels = 2, color = "#ff7a5a", net = 132, effect = 920002 },
    { first = 6, barrels = 3, color = "#ff4a8a", net = 156, effect = 920003 },
    { first = 8, barrels = 4, color = "#c86aff", net = 184, effect = 920004 },
  },
  skills = {
    { figure = "bow-and-arrow", value = 1, info = 932011, name = { "Auto-fire", "自动开炮" }, short = { "Auto", "自动" } },
    { figure = "high-voltage", value = 0.5, info = 932013, name = { "Rapid Fire", "极速射击" }, short = { "Rapid", "极速" } },
    { figure = "direct-hit", value = 0, info = 932015, name = { "Lock On", "锁定目标" }, short = { "Lock", "锁定" } },
  },
  -- In the order of the tags of the catches that they make; `row` is the buff row whose tip shows it.
  buffs = {
    { figure = "feather", color = "#fff2a8", seconds = 2, name = 932101, info = 932102 },
    { figure = "bomb", color = "#ff6a3d", seconds = 8, voice = "seaking_bombcrab", name = 932103, info = 932104 },
    { figure = "cloud-with-lightning", color = "#b58cff", seconds = 2.2, voice = "seaking_lightning", name = 932105,
      info = 932106 },
    { figure = "tornado", color = "#38d8ff", seconds = 3.2, voice = "seaking_whirlwind", name = 932107, info = 932108 },
    { row = 0, figure = "sun", color = "#ffe066", seconds = 2, name = 932109, info = 932110 },
    { figure = "firecracker", color = "#ff5a3d", seconds = 2.6, voice = "seaking_bombcrab", name = 932111, info = 932112 },
    { figure = "sunrise", color = "#ff9a3d", seconds = 3.33, voice = "seaking_eruption", name = 932113, info = 932114 },
    { figure = "red-paper-lantern", color = "#ff3a3a", seconds = 1.5, name = 932115, info = 932116 },
    { figure = "gem-stone", color = "#7cf5ff", seconds = 1.5, name = 932117, info = 932118 },
  },
  appear_tips = 9,
  airborne = true,
  catch_effect = 920020,
  grand_catch_effect = 1118,
}
