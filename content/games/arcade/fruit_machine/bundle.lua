return "sgjugameres"
