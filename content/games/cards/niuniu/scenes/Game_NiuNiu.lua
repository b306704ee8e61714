-- The ground and the table's print lie under the UI root, below the table's window; the room's type picks them.
local banker = require "games.cards.common.banker_parts"

return node {
  kit.UiRoot {
    node { name = "Game", NiuniuGame {} },
    node { name = "Ground", script = "NiuniuBg",
      banker.Ground { "niuniures:image/niuniu/bairenniuniu_bg1", bind = "bg", atlas = "niuniures:" },
      kit.Image { "niuniures:image/niuniu/bairenniuniu_fg1", name = "Print", bind = "fg", atlas = "niuniures:",
                  size = { 1334, 750 } } } },
}
