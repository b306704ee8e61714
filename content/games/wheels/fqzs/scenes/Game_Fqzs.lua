-- The park of birds and beasts: its picture under the window, the centre ring that the controller puts in,
-- the lamp ring that scripts drive, and the simulator that waits for its switch.

-- The lamp ring's 28 slots, clockwise from the top left corner of a frame nine slots wide and seven high.
local SLOTS = { 100, 0, 0, 0, 1, 1, 1, 8, 4, 4, 4, 5, 5, 5, -100, 6, 6, 6, 7, 7, 7, 88, 9, 9, 9, 10, 10, 10 }
local COLUMNS, ROWS, PITCH = 9, 7, 84

local function slot_at(k)
  local x, y
  if k < COLUMNS then
    x, y = k, 0
  elseif k < COLUMNS + ROWS - 2 then
    x, y = COLUMNS - 1, k - COLUMNS + 1
  elseif k < 2 * COLUMNS + ROWS - 2 then
    x, y = COLUMNS - 1 - (k - COLUMNS - ROWS + 2), ROWS - 1
  else
    x, y = 0, ROWS - 1 - (k - 2 * COLUMNS - ROWS + 3)
  end
  return { (x - (COLUMNS - 1) / 2) * PITCH, ((ROWS - 1) / 2 - y) * PITCH }
end

-- Lamp k starts on slot k; each move takes it to the place of lamp k + 1. Lamp 4 is the head, and the
-- chain runs from it round to lamp 3, the last behind it.
local function lamp(k)
  local n = #SLOTS
  return kit.Image { "lamp_light", name = "Lamp" .. k, size = 92, at = slot_at(k), active = false,
    FksgTurntableNode { iHead = k == 4, areaId = SLOTS[k + 1], targetNode = "TurntableMask/Lamp" .. (k + 1) % n,
                        nextNode = k ~= 3 and "TurntableMask/Lamp" .. (k + 1) % n or nil } }
end

local function lamp_panel()
  local slots, lamps = {}, {}
  for k = 0, #SLOTS - 1 do
    table.insert(slots, kit.Image { "lamp_slot", name = tostring(SLOTS[k + 1]), size = 78, at = slot_at(k),
      kit.Image { "images/Animal_" .. SLOTS[k + 1], name = "Icon", size = 62 } })
    table.insert(lamps, lamp(k))
  end
  return node { name = "LampPanel", at = { 0, -10 }, active = false,
    FqzsIsTheLotteryPanel { flyEnd = { 0, 330, 0 } },
    kit.Box { name = "Board", size = { COLUMNS * PITCH + 30, ROWS * PITCH + 30 }, radius = 30,
              fill = svg.linear { "#1f6a30f0", "#0c3a18f0" }, stroke = "#ffdf7e" },
    node { name = "Turntable", slots },
    node { name = "TurntableMask", lamps },
    node { name = "Result", each(2, function(i)
      return kit.Image { "lamp_marker", name = "Marker" .. i, size = 96, active = false }
    end) } }
end

return node {
  kit.UiRoot {
    node { name = "Table", script = "FqzsGame", FqzsBG {},
      node { name = "Ground", bind = "FqzsBG.bg", Sprite { size = { 1334, 750 } }, Anchor { stretch = "Cover" } },
      node { name = "MidRota", bind = "FqzsGame.midRotaWindowParent", at = { 0, 40 } },
      lamp_panel(),
      node { name = "Simulator", FqzsTestCode {} } } },
}
