-- Csd's sounds: the festive music by night and in the free game, the cells' clacks, the scatters' bells,
-- the firecrackers and the ingots.
music("LOBBY_NEW_YEAR_BG", "kit_music_lively")
music("freegame_background", "kit_music_lively")
sound({ "ReelSpin_OLSLOTO_Csd", "FreeSpins_OLSLOTO_Csd" },
      { "synth 1.6 pinknoise bandpass 900 1q tremolo 18 80 fade 0.05 1.6 0.2 gain -12", volume = 0.35 })
sound("reels_main_stop_01_v01", { "synth 0.06 square 320:160 fade 0.002 0.06 0.05 gain -12",
                                  "synth 0.09 sine 170:70 fade 0.002 0.09 0.08 gain -10", volume = 0.5 })
sound("mg_spring_festival2", { notes { "E6:2", "G6:2", step = 0.08, wave = "pluck", gain = -6 }, volume = 0.7 })
sound("DF_freegame_ring", "kit_bell")
sound("wild_firecracker", "kit_explosion")
sound({ "DF_coinEff_A4", "free_caishen_01_v01" }, "kit_big_win")
sound({ "free_enter", "overallaward_result" }, "kit_level_up")
sound({ "free_landing", "free_wildappear" }, "kit_sparkle")
