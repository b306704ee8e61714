-- The nine-line machine's window: three reels of eight cells, a tall wild over each reel, the nine lines'
-- show, the lamp ring of the free spins, and the engine's counters, seats, bar and pager.
local machine = require "games.slots.common.machine"

local CELL, SYMBOL = 184, 174
local TALL = 3 * CELL - 10
local RING = { 21, 3, 11, 7, 13, 16, 4, 19, 8, 5, 20, 6, 12, 17, 15, 9, 14, 18, 10 }

-- Symbols 8 and 9 are the tall wild's pieces: 8 rises from its cell, 9 hangs below it, over the tiles
-- beside them. Its dragon, its word and (in free spins) its coin are placed by the tile in the part of it that
-- the reels show. The wild shows its "double" tip during free spins.
local function tile(n)
  if n == 8 or n == 9 then
    local y = (TALL - SYMBOL) / 2 * (n == 8 and 1 or -1)
    return node { name = "Symbol" .. n, script = "SlotsTile", bind = "symbolTemplates[]", fields = { type = n },
      node { name = "Glow", bind = "winFx", at = { 0, y }, Widget { size = { SYMBOL + 40, TALL + 40 }, alpha = 0 },
        kit.Image { "nl_tall_glow", name = "Light", size = { SYMBOL + 40, TALL + 40 }, additive = true,
                    kit.Blink { alpha = 0.5, seconds = 0.4 } } },
      kit.Image { name = "Shape", size = { SYMBOL, TALL }, at = { 0, y }, with = { depth = 1 } },
      node { name = "Tall", bind = "tallParts",
        kit.Image { "nl_tall_face", name = "Figure", size = 140, with = { depth = 2 } },
        kit.Text { text("WILD", "百搭"), name = "Word", style = "title", fontSize = 50, width = SYMBOL - 24, with = { depth = 2 } },
        kit.Image { "nl_tall_double", name = "Double", size = 56, active = false, with = { depth = 2 } } } }
  end
  local tip = n == 11 and node { name = "Double", bind = "tipDouble", at = { 44, 64 }, active = false,
    kit.Image { "nl_double_tip", name = "Back", size = { 96, 44 } },
    kit.Text { text("DOUBLE", "双倍"), name = "Word", style = "outlined", fontSize = 20, width = 90, color = "gold" } } or nil
  return machine.tile(n, SYMBOL, tip)
end

local function lamp(i)
  local angle = math.pi / 2 - (i - 1) * 2 * math.pi / #RING
  return node { name = "Lamp" .. i, at = { math.cos(angle) * 238, math.sin(angle) * 238 },
    kit.Image { "nl_lamp", name = "Off", size = 70 },
    kit.Image { "nl_lamp_lit", name = "Lit", bind = "chooseObjArray[]", size = 92, active = false },
    kit.Text { tostring(RING[i]), name = "Spins", style = "outlined", fontSize = 26, width = 60 } }
end

-- The ring lies in the win show, which holds it, but at the screen's scale and in its middle.
local FRAME = { 700, 680 }
local MACHINE_PLACE, MACHINE_SCALE = machine.frame_fit(FRAME[2])
local MACHINE_AT = MACHINE_PLACE[2]
local function ring()
  return node { name = "RollPlate", script = "NLSlotoRollPlate", bind = "rollPlate", Panel { depth = 12 },
                at = { 0, -MACHINE_AT / MACHINE_SCALE }, scale = 1 / MACHINE_SCALE,
    node { name = "Panel", bind = "panel", active = false,
      kit.Image { "slot_pager_back", name = "Dim", size = { 2200, 1100 }, alpha = 0.7 },
      kit.Image { name = "Bg", bind = "bg", size = { 640, 640 } },
      each(#RING, lamp),
      kit.Image { name = "Box", bind = "numBox", size = { 300, 220 } },
      kit.Text { text("FREE SPINS", "免费旋转"), name = "Title", style = "heading", fontSize = 32, width = 270, at = { 0, 58 },
                 color = "gold" },
      node { name = "Start", bind = "startRollBtn", at = { 0, -12 }, Widget { size = { 210, 76 } }, Button {},
        kit.Image { "nl_start", name = "Face", size = { 210, 76 } },
        kit.Text { text("START", "开始"), name = "Word", style = "heading", fontSize = 30, width = 190, color = "brown" } },
      kit.Image { "nl_start_mask", name = "Mask", bind = "startBtnMask", size = { 210, 76 }, at = { 0, -12 }, active = false },
      kit.Text { name = "Tick", bind = "txt_Tick", style = "caption", fontSize = 24, width = 200, at = { 0, -76 } } } }
end

window("NLSlotoGame", kit.Screen { script = "NLSlotoWindow", background = false,
  kit.Image { name = "Bg", bind = "bg", size = { 1334, 750 }, Anchor { stretch = "Cover" } },
  node { name = "Machine", at = { 0, MACHINE_AT }, scale = MACHINE_SCALE,
    kit.Image { name = "Frame", bind = "kuangBg", size = FRAME },
    machine.reel_set { reels = 3, cell = CELL, cells = 8, symbols = 12, tile = tile },
    machine.plain_show("NLSlotsLineAndEffect", 3 * CELL, 3 * CELL, ring()):set { bind = "winShow" } },
  machine.counters(),
  machine.seats(),
  machine.top(),
  machine.controls(),
  machine.pager(),
})
