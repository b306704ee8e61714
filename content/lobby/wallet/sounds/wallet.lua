sound("zb_bank", "kit_coins")
sound("effect_piggy", "kit_explosion")
music("Rotate_Lobby_BGM", "kit_music_lively")
sound("choujiang", "kit_tick")
