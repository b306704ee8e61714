return "bncfgameres"
