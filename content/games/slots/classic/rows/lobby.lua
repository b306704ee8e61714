-- The classic address's rooms, each with a tile of its own on the main page: the classic themes, the lion and
-- dragon machines, Csd, Shz and the five-elements machine.
require "lobby.mainpage.listing" {
  id = 1003, mode = "Slots", bundle = "slotsres",
  rooms = {
    { id = 30004, type = "SLOTO_FRUIT", chips = 100, title = { "Fruit Party", "水果派对" }, figure = "cherries",
      theme = "ruby" },
    { id = 30005, type = "SLOTO_JPM", chips = 500, title = { "Plum Garden", "梅园秘境" },
      figure = "cherry-blossom", theme = "rose" },
    { id = 30006, type = "SLOTO_YSR", chips = 100, title = { "Stone Age", "石器时代" }, figure = "t-rex", theme = "copper" },
    { id = 30007, type = "SLOTO_JS", chips = 200, title = { "Moonlit Charms", "月夜符咒" }, figure = "ghost",
      theme = "midnight" },
    { id = 30008, type = "SLOTO_CS", chips = 300, title = { "God of Wealth", "财神到" }, figure = "money-bag",
      theme = "amber" },
    { id = 32004, type = "OLSLOTO_WSZB", chips = 500, title = { "Five Lions", "五狮献瑞" }, figure = "lion-face",
      theme = "ruby" },
    { id = 32005, type = "OLSLOTO_WLZB", chips = 500, title = { "Five Dragons", "五龙争霸" }, figure = "dragon",
      theme = "emerald" },
    { id = 30009, type = "OLSLOTO_Csd", chips = 100, title = { "Fortune Arrives", "财神驾到" }, figure = "red-envelope",
      theme = "ruby" },
    { id = 30010, type = "OLSLOTO_SHZ", chips = 100, title = { "Marsh Heroes", "梁山好汉" }, figure = "crossed-swords",
      theme = "emerald" },
    { id = 30011, type = "SLOTO_FSZ", chips = 100, title = { "Five Elements", "五行聚宝" }, figure = "yin-yang",
      theme = "copper" },
  },
}
