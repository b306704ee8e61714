-- The ground and the table's frame lie under the UI root, below the table's window; the room's type picks the
-- ground.
local banker = require "games.cards.common.banker_parts"

return node {
  kit.UiRoot {
    node { name = "Game", HHDZGame {} },
    node { name = "Ground", script = "HHDZBG",
      banker.Ground { "hhdzres:image/hhdz/bg1.jpg", bind = "bg", atlas = "hhdzres:" },
      kit.Image { "hhdzres:image/hhdz/frameBg", name = "Frame", bind = "frameBg", atlas = "hhdzres:",
                  size = { 1334, 750 } } } },
}
