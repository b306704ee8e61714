-- The ground and the table's frame lie under the UI root, below the table's window; the room's type picks the
-- ground.
local banker = require "games.cards.common.banker_parts"

return node {
  kit.UiRoot {
    node { name = "Game", DragonTigerGame {} },
    node { name = "Ground", script = "DragonTigerBG",
      banker.Ground { "dragontigerres:bg1", bind = "bg", atlas = "dragontigerres:" },
      kit.Image { "dragontigerres:frameBg", name = "Frame", bind = "frameBg", atlas = "dragontigerres:",
                  size = { 1334, 750 } } } },
}
