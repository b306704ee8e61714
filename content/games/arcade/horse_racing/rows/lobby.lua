require "lobby.mainpage.listing" {
  id = 1033, mode = "HorseRacing", bundle = "horseracingres",
  title = { "Horse Racing", "赛马" }, figure = "horse-racing", theme = "emerald",
  rooms = {
    { id = 38001, type = "HorseRacing_Common", figure = "horse-racing" },
  },
}
