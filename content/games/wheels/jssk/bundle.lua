return "jsskgameres"
