music("hhdzbg", "kit_music_table")
sound("hh_heiWin", "kit_win")
sound("hh_hongWin", "kit_win")
for type = 1, 7 do sound("f_hhdz" .. type, (type >= 3 and type <= 6) and "kit_big_win" or "kit_flip") end
