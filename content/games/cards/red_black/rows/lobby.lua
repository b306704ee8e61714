-- The tile's figure: the black hand's card and the red hand's, leaning apart over a seal of the duel.
local function duel_of_cards()
  local gold = kit.gradient "gold"
  local function card(x, rotate, suit, ink, ground)
    return svg.group { attrs = { transform = ("rotate(%g %g 120)"):format(rotate, x) },
      svg.rect { at = { x, 88 }, size = { 86, 120 }, radius = 11, fill = ground, stroke = gold, strokeWidth = 4,
                 shadow = { color = "#00000073", blur = 3, y = 3 } },
      svg.rect { at = { x, 88 }, size = { 72, 106 }, radius = 7, fill = "none", stroke = ink, strokeWidth = 1.5 },
      svg.text { suit, at = { x, 96 }, size = 62, fill = ink, weight = "normal" } }
  end
  return {
    card(64, -16, "♠", "#1b1b26", svg.linear { "#ffffff", "#dfe1ea" }),
    card(136, 16, "♥", "#d4142e", svg.linear { "#fffaf4", "#f3dcd6" }),
    svg.circle { at = { 100, 160 }, radius = 30, fill = gold, stroke = "#7a3a00", strokeWidth = 2.5,
                 shadow = { color = "#00000080", blur = 3, y = 3 } },
    svg.text { "VS", sign = true, at = { 100, 162 }, size = 26, fill = "#7a1020", weight = "bold" } }
end

require "lobby.mainpage.listing" {
  id = 1007, mode = "BaiRenHHDZ", bundle = "hhdzres",
  title = { "Red & Black", "红黑大战" }, figure = duel_of_cards(), theme = "ruby",
  rooms = {
    { id = 61101, type = "HHDZ_COMMON", figure = duel_of_cards(), chips = 10,
      columns = { szChipsIconID = "1;10;50;100;500", iRoomLimit = 10000000 } },
    { id = 61102, type = "HHDZ_ADV", figure = "crown", chips = 1000,
      columns = { szChipsIconID = "10;50;100;500;2000", iRoomLimit = 10000000 } },
  },
}
