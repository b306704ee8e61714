return "lhdbgameres"
