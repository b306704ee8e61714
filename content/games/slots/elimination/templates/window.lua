-- The elimination machine's window: five reels whose tiles burst and fall, the win show, and the engine's
-- counters, seats, bar and pager.
local machine = require "games.slots.common.machine"

local CELL = machine.CELL

local function tile(n)
  return machine.tile(n, machine.SYMBOL,
    node { name = "Burst", bind = "elmFx", active = false, Widget { size = { 250, 250 } }, kit.Image { "elm_burst", name = "Light", size = { 250, 250 }, additive = true } })
end

window("ELMSlotoGame", kit.Screen { script = "ELMSlotoWindow", background = false,
  kit.Image { name = "Bg", bind = "bg", size = { 1334, 750 }, Anchor { stretch = "Cover" } },
  node { name = "Machine", at = machine.REELS_AT, scale = machine.REELS_SCALE,
    kit.Image { name = "Frame", bind = "kuangBg", size = { 980, 620 } },
    machine.reel_set { reels = 5, cell = CELL, cells = 4, symbols = 12, tile = tile },
    machine.plain_show("ELMSlotsLineAndEffect", 5 * CELL, 3 * CELL):set { bind = "winShow" } },
  machine.counters(),
  machine.seats(),
  machine.top(),
  machine.controls(),
  machine.pager(),
})
