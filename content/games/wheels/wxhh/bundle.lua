return "wxhhgameres"
