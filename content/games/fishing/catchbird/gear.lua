-- What the rows, pictures and templates of CatchBird's cannons, skills and buffs agree on: a table under an
-- open sky. Names are English and Chinese.
return {
  seat_colors = { [0] = "#ffcf4a", "#6ad8ff", "#ff8ab8", "#9dff7a" },
  -- `first` is the id of the tier's first weapon.
  tiers = {
    { first = 0, barrels = 1, color = "#7ad8ff", net = 110, effect = 920001 },
    { first = 3, barrels = 2, color = "#9dff7a", net = 132, effect = 920002 },
    { first = 6, barrels = 3, color = "#ffcf4a", net = 156, effect = 920003 },
    { first = 8, barrels = 4, color = "#ff6a8a", net = 184, effect = 920004 },
  },
  skills = {
    { figure = "bow-and-arrow", value = 1, info = 931011, name = { "Auto-fire", "自动开炮" }, short = { "Auto", "自动" } },
    { figure = "high-voltage", value = 0.5, info = 931013, name = { "Rapid Fire", "极速射击" }, short = { "Rapid", "极速" } },
    { figure = "direct-hit", value = 0, info = 931015, name = { "Lock On", "锁定目标" }, short = { "Lock", "锁定" } },
  },
  -- In the order of the tags of the catches that they make; `row` is the buff row whose tip shows it.
  buffs = {
    { row = 0, figure = "feather", color = "#fff2a8", seconds = 2, name = 931101, info = 931102 },
    { figure = "bomb", color = "#ff6a3d", seconds = 2.6, voice = "seaking_bombcrab", name = 931103, info = 931104 },
    { figure = "cloud-with-lightning", color = "#b58cff", seconds = 2.2, voice = "seaking_lightning", name = 931105,
      info = 931106 },
    { figure = "tornado", color = "#38d8ff", seconds = 3.2, voice = "seaking_whirlwind", name = 931107, info = 931108 },
  },
  -- The rarest birds, which carry no buff, are announced too.
  rare_tips = { { tag = 7, figure = "crown", color = "#ffd24a" }, { tag = 8, figure = "gem-stone", color = "#7cf5ff" } },
  airborne = true,
  catch_effect = 920020,
  grand_catch_effect = 1118,
}
