-- What the rows, pictures and templates of JinChan's cannons, skills and buffs agree on: a gold and jade
-- table. Names are English and Chinese; a skill and a buff tell what they do in words of their own.
return {
  seat_colors = { [0] = "#ffd24a", "#5dffb0", "#ff7a8a", "#7ab8ff" },
  -- `first` is the id of the tier's first weapon.
  tiers = {
    { first = 0, barrels = 1, color = "#3fe0a0", net = 110, effect = 920001 },
    { first = 3, barrels = 2, color = "#ffd24a", net = 132, effect = 920002 },
    { first = 6, barrels = 3, color = "#ff8a3d", net = 156, effect = 920003 },
    { first = 8, barrels = 4, color = "#ff3d6e", net = 184, effect = 920004 },
  },
  skills = {
    { figure = "water-pistol", value = 1, info = "Keeps firing where you last aimed. Tap again to stop.", name = { "Auto-fire", "自动开炮" }, short = { "Auto", "自动" } },
    { figure = "high-voltage", value = 0.5, info = "Fires twice as fast while it is on. Every shot costs the same.", name = { "Rapid Fire", "极速射击" }, short = { "Rapid", "极速" } },
    { figure = "bullseye", value = 0, info = "Your shots fly at the fish that the lock chooses, the biggest first.", name = { "Lock On", "锁定目标" }, short = { "Lock", "锁定" } },
  },
  -- By buff id, the tag of the catch that it makes.
  buffs = {
    { figure = "coin", color = "#ffe066", seconds = 2, name = "Lucky Coin", info = "Sweeps up the small fish in sight." },
    { figure = "firecracker", color = "#ff5a3d", seconds = 2.6, voice = "seaking_bombcrab",
      name = "Firecracker", info = "Bursts and takes the fish around it." },
    { figure = "high-voltage", color = "#b58cff", seconds = 2.2, voice = "seaking_lightning",
      name = "Thunder Pearl", info = "Strikes the fish of its kind with lightning." },
    { figure = "cyclone", color = "#38d8ff", seconds = 3.2, voice = "seaking_whirlwind",
      name = "Jade Whirlpool", info = "Gathers the small fish into one whirl and takes them all." },
  },
  catch_effect = 920020,
  grand_catch_effect = 1118,
}
