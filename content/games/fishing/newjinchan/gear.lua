-- What the rows, pictures and templates of NewJinChan's cannons, skills and buffs agree on: a lotus lagoon
-- under the moon, where golden toads spit coins. Six seats, each of its own colour; names are English and
-- Chinese, and a skill and a buff tell what they do in words of their own. Of the buffs, the thunder and the
-- net have voices.
return {
  seat_colors = { [0] = "#ffd24a", "#ff7ab8", "#7cf5ff", "#b58cff", "#5dffb0", "#ff9a4a" },
  -- `first` is the id of the tier's first weapon.
  tiers = {
    { first = 0, barrels = 1, color = "#7cf5ff", net = 104, effect = 920001 },
    { first = 3, barrels = 2, color = "#ff7ab8", net = 124, effect = 920002 },
    { first = 6, barrels = 3, color = "#b58cff", net = 146, effect = 920003 },
    { first = 8, barrels = 4, color = "#ffd24a", net = 172, effect = 920004 },
  },
  skills = {
    { figure = "lotus", value = 1, info = "Keeps firing where you last aimed. Tap again to stop.",
      name = { "Auto-fire", "自动开炮" }, short = { "Auto", "自动" } },
    { figure = "crescent-moon", value = 0.5, info = "Fires twice as fast while it is on. Every shot costs the same.",
      name = { "Moon Rush", "月华急射" }, short = { "Rush", "急射" } },
    { figure = "direct-hit", value = 0, info = "Tap a fish: a line of dots leads your shots to it, ahead of where it swims.",
      name = { "Lock On", "锁定目标" }, short = { "Lock", "锁定" } },
  },
  -- By buff id, the tag of the catch that it makes.
  buffs = {
    { figure = "cyclone", color = "#7cf5ff", seconds = 2, name = "Lotus Whirl",
      info = "Gathers the small fish where it was caught, and pays at once." },
    { figure = "bomb", color = "#ff6a3d", seconds = 2.6, name = "Firefly Bomb",
      info = "Bursts and takes the fish around it." },
    { figure = "high-voltage", color = "#b58cff", seconds = 2.2, voice = "newjinchan_thunder", name = "Moon Thunder",
      info = "Strikes its kind with lightning from your last thunder catch." },
    { figure = "fishing-pole", color = "#5dffb0", seconds = 3.2, voice = "newjinchan_net", name = "Jade Net",
      info = "Casts a net over the small fish, from your last net catch." },
    { figure = "full-moon", color = "#fff2a8", seconds = 2, name = "Full Moon", info = "Calls the whole lagoon to you." },
    { figure = "firecracker", color = "#ff5a3d", seconds = 2.6, name = "Lantern Burst",
      info = "Its lanterns burst over the fish near it." },
    { figure = "water-wave", color = "#38d8ff", seconds = 3.3, name = "Tide Gate",
      info = "Opens the gate in the middle of the lagoon." },
    { figure = "lotus", color = "#ff7ab8", seconds = 1.5, name = "Lotus Bloom", info = "The small fish pulse and are taken." },
    { figure = "gem-stone", color = "#7cf5ff", seconds = 1.5, name = "Moonstone", info = "The small fish pulse and are taken." },
  },
  appear_tips = 9,
  -- The banner of a tide: the twelfth.
  rare_tips = { { tag = 12, figure = "water-wave", color = "#38d8ff" } },
  catch_effect = 920020,
  grand_catch_effect = 1118,
}
