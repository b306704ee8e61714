return "vpres"
