sound("PI_entering_game", "kit_start")
