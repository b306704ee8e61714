music("music_niuniu", "kit_music_table")
sound("niu_win", "kit_win")
sound("niu_lose", "kit_lose")
for type = 0, 16 do sound("f1_nn" .. type, type >= 10 and "kit_big_win" or "kit_flip") end
music("music_niuniuzhuang", "kit_music_lively")
