-- The one-line machine's window: three reels of 260 whose middle row is the one line, a mask that dims
-- the rows above and below it, the win show, the counters, the bar, and the help page that slides up.
local machine = require "games.slots.common.machine"

local CELL, SYMBOL = 260, 250
local FRAME = { 960, 900 }
local AT, SCALE = machine.frame_fit(FRAME[2])

window("OLSlotoGame", kit.Screen { script = "OLSlotoWindow", background = false,
  kit.Image { name = "Bg", bind = "bg", size = { 1334, 750 }, Anchor { stretch = "Cover" } },
  node { name = "Machine", at = AT, scale = SCALE,
    kit.Image { name = "Frame", bind = "kuangBg", size = FRAME },
    machine.reel_set { reels = 3, cell = CELL, cells = 4, symbols = 12, tile = function(n) return machine.tile(n, SYMBOL) end },
    node { name = "Mask", Panel { depth = 2 }, kit.Image { name = "Picture", bind = "img_mask", size = { 3 * CELL, 3 * CELL } } },
    machine.plain_show("OLSlotsLineAndEffect", 3 * CELL, 3 * CELL,
      node { name = "Fx", bind = "winFx", active = false, kit.Rays { size = 900, alpha = 0.5 }, kit.Sparkle { size = { 700, 300 }, count = 12 } })
      :set { bind = "winShow" } },
  machine.counters(),
  machine.top(),
  machine.controls(),
  node { name = "Help", bind = "helpUI", at = { 0, -774 }, active = false, Panel { depth = 20 },
    kit.Image { "slot_pager_back", name = "Back", size = { 1334, 750 }, Anchor { stretch = "Cover" }, BoxCollider {} },
    kit.Image { name = "Page", bind = "img_help", size = { 1080, 600 }, at = { 0, 20 } },
    machine.help_close { bind = "btn_CloseHelpUI" } },
})
