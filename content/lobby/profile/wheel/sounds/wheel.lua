sound("Rotate_Wheel_Bonusstamp", "kit_big_win")
