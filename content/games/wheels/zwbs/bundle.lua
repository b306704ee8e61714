return "zwbsgameres"
