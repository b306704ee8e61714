-- What the rows, pictures and templates of SeaKing's cannons, skills and buffs agree on. Names are English and
-- Chinese.
return {
  seat_colors = { [0] = "#ffb347", "#4fe3ff", "#ff6fb5", "#8dff6a" },
  -- `first` is the id of the tier's first weapon; the storm cannon is a tier of its own.
  tiers = {
    { first = 0, barrels = 1, color = "#2ec4ff", net = 110, effect = 920001 },
    { first = 3, barrels = 2, color = "#35e0a1", net = 132, effect = 920002 },
    { first = 6, barrels = 3, color = "#ffb627", net = 156, effect = 920003 },
    { first = 8, barrels = 4, color = "#ff3d6e", net = 184, effect = 920004 },
    { first = 10, barrels = 4, color = "#ff7a1a", net = 220, effect = 920005, storm = true },
  },
  skills = {
    { figure = "water-pistol", value = 1, info = 930011, name = { "Auto-fire", "自动开炮" }, short = { "Auto", "自动" } },
    { figure = "high-voltage", value = 0.5, info = 930013, name = { "Rapid Fire", "极速射击" }, short = { "Rapid", "极速" } },
    { figure = "bullseye", value = 0, info = 930015, name = { "Lock On", "锁定目标" }, short = { "Lock", "锁定" } },
  },
  -- By buff id, the tag of the catch that it makes.
  buffs = {
    { figure = "spiral-shell", color = "#ffd0f0", seconds = 2, name = 930101, info = 930102 },
    { figure = "crab", color = "#ff6a3d", seconds = 2.6, voice = "seaking_bombcrab", name = 930103, info = 930104 },
    { figure = "high-voltage", color = "#b58cff", seconds = 2.2, voice = "seaking_lightning", name = 930105, info = 930106 },
    { figure = "cyclone", color = "#38d8ff", seconds = 3.2, voice = "seaking_whirlwind", name = 930107, info = 930108 },
    { figure = "cloud-with-lightning", color = "#7cf5ff", seconds = 3, voice = "seaking_storm", name = 930109, info = 930110 },
    { figure = "gem-stone", color = "#ffe066", seconds = 2, name = 930111, info = 930112 },
    { figure = "volcano", color = "#ff4a2a", seconds = 2.6, voice = "seaking_eruption", name = 930113, info = 930114 },
    { figure = "snowflake", color = "#bfefff", seconds = 2.4, voice = "seaking_frost", name = 930115, info = 930116 },
  },
  -- Buffs 1 to this have a tip when their fish swims in.
  appear_tips = 7,
  -- The figures of big tips and of the mega-win show two decimals, whatever the scene does with chips.
  plain_prizes = true,
  catch_effect = 920020,
  grand_catch_effect = 1118,
}
