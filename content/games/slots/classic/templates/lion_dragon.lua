-- The window of the lion and the dragon machines: the classic window on thirteen symbols, with the scene
-- controller, the effects over the reels, the dragon's five-reel option, its flower and its double up.
local machine = require "games.slots.common.machine"
local bonus = require "games.slots.classic.bonus"

-- One anchor for each grid position, by row + reel × 3 with row 0 at the bottom, and a fire along each reel.
local anchors, fires = {}, {}
for reel = 0, 4 do
  for row = 0, 2 do
    table.insert(anchors, node { name = "At" .. (row + reel * 3), bind = "symbolPos[]", at = { (reel - 2) * machine.CELL, (row - 1) * machine.CELL } })
  end
  table.insert(fires, kit.Image { "wszbslotsres:wszb_reel_fire", name = "Fire" .. reel, bind = "reelTxPos[]", size = { 180, 540 },
                                  at = { (reel - 2) * machine.CELL, 0 }, active = false, kit.Blink { alpha = 0.5, seconds = 0.3 } })
end

local controls = machine.controls()
controls:find("Bet/Max"):set { bind = { "maxBtn", "totalBetMax" } }
controls:find("Controls"):add(kit.PictureTab { text("+5 LINES", "加5线"), name = "FiveReels", bind = "choiceFiveZhou", size = { 130, 62 },
                                               at = { -110, -4 }, active = false, style = "green", fontSize = 20 })

window("Sloto13Game", kit.Screen { script = "SlotoWindow", background = false,
  kit.Image { name = "Bg", bind = "bg", size = { 1334, 750 }, Anchor { stretch = "Cover" } },
  node { name = "Machine", at = machine.REELS_AT, scale = machine.REELS_SCALE,
    kit.Image { name = "Frame", bind = "kuangBg", size = { 980, 620 } },
    machine.reels(13),
    -- Under the win show, so that the win's number stays on top of the symbols' effects.
    node { name = "Effects", script = "WszbTxPanel", Panel { depth = 2 },
      anchors, fires,
      node { name = "LionAt", bind = "wsPos", at = { -600, -60 } },
      node { name = "MultiplierAt", bind = "dlPos", at = { 600, -40 } } },
    machine.show("SlotsLineAndEffect"):set { bind = "winShow" } },
  machine.counters(),
  machine.seats(),
  machine.top(),
  controls,
  node { name = "FiveDragon_flower", bind = "flowerBadge", at = { 470, 200 }, active = false,
    kit.Flicker { "wlzb_flower_", atlas = "slotsres:", count = 4, frames = 6, loop = false, size = 150 }:set { name = "Flower",
      kit.Text { name = "Label", bind = "flowerNum", style = "win", fontSize = 48, width = 140, at = { 0, -4 } } } },
  -- The guess's entry slides in from the right edge, over the cabinet's side.
  kit.Group { name = "GuessAt", size = { 1, 1 }, anchor = "right", margin = { 94, 0 },
    kit.ImageButton { "slot_guess_entry", name = "Guess", bind = "btn_CaishenCaiPai", size = { 110, 110 }, at = { 123, 1 },
                      active = false } },
  bonus.guess { table = "wlzb_guess_table", history = true }:set { name = "GuessPanel", bind = "slotGuess" },
  machine.pager(),
  node { name = "TopCanvas", Panel { depth = 30 } },
  node { name = "Scene", script = "GameCenter", fields = { gameBg = "Bg", NormalPanel = "Machine", topCanvas = "TopCanvas" } },
})
