sound("zb_client_in_1", { notes { "C5 E5 G5 C6:5", step = 0.13, wave = "pluck" }, after = "reverb 50", volume = 0.6 })
sound("zb_client_in_2", { notes { "G4 C5 E5 D5 G5 C6:6", step = 0.15, wave = "pluck" }, after = "reverb 50",
                          volume = 0.6 })
sound("agency", "kit_coins")
music("music_zhujiemian2", "kit_music_lobby")
music("music_zhujiemian3", "kit_music_lively")
