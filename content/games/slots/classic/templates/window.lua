-- The classic machine's window, in every theme: the theme's pictures come from code, by the room.
local machine = require "games.slots.common.machine"
local bonus = require "games.slots.classic.bonus"

window("SlotoGame", kit.Screen { script = "SlotoWindow", background = false,
  kit.Image { name = "Bg", bind = "bg", size = { 1334, 750 }, Anchor { stretch = "Cover" } },
  node { name = "Machine", at = machine.REELS_AT, scale = machine.REELS_SCALE,
    kit.Image { name = "Frame", bind = "kuangBg", size = { 980, 620 } },
    machine.reels(12),
    machine.show("SlotsLineAndEffect"):set { bind = "winShow" } },
  machine.counters(),
  -- The charm machine's frames, under the two columns of seats.
  node { name = "CharmFx1", bind = "JSUIFXParent1", at = machine.SEAT_COLUMNS[1] },
  node { name = "CharmFx2", bind = "JSUIFXParent2", at = machine.SEAT_COLUMNS[2] },
  machine.seats(),
  machine.top(),
  machine.controls(),
  -- The guess's entry slides in from the right edge, over the cabinet's side.
  kit.Group { name = "GuessAt", size = { 1, 1 }, anchor = "right", margin = { 94, 0 },
    kit.ImageButton { "slot_guess_entry", name = "Guess", bind = "btn_CaishenCaiPai", size = { 110, 110 }, at = { 123, 1 },
                      active = false } },
  bonus.wheel(),
  bonus.charm(),
  bonus.guess():set { name = "GuessPanel", bind = "slotGuess" },
  machine.pager(),
})
