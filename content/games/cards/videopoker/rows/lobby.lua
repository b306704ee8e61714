require "lobby.mainpage.listing" {
  id = 1004, mode = "VideoPoker", bundle = "vpres",
  title = { "Video Poker", "视频扑克" }, figure = "joker", theme = "ruby",
  rooms = { { id = 40001, figure = "joker" } },
}
