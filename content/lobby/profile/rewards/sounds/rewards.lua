sound("dailychips", "kit_coins")
