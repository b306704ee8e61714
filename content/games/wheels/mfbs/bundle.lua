return "mfbsgameres"
