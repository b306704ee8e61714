music("music_zhujiemian1", "kit_music_lobby")
sound("zb_login_coin", "kit_coins")
