return "skeletonfishres"
