music("bgm_cowboy", "kit_music_lively")
sound("cowboy_half_time", "kit_flip")
for type = 1, 10 do sound("f_cowboy" .. type, type >= 7 and "kit_big_win" or "kit_flip") end
sound("boy_win", "kit_win")
sound("cow_win", "kit_win")
sound("cowboy_left", "kit_bell")
sound("effect_cowboychouma", "kit_toggle")
