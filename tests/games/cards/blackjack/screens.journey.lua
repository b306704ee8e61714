-- The table on a tablet's 4:3 screen and on a tall phone's 20:9 one.
local steps = require "games.cards.blackjack.steps"

screen(1024, 768)
steps.sit_down { house = 1 }
steps.wait_for_bets()
-- A seat's name and chips begin beside its avatar and end inside its plate, on either side of the table.
for _, seat in ipairs { "Seat0", "Seat1", "Seat2" } do
  local plate = layout_box("BlackJack", find(seat .. "/Plate"))
  local avatar = layout_box("BlackJack", find(seat .. "/Avatar"))
  for _, part in ipairs { "Plate/Name", "Plate/ChipsRow/Chips" } do
    local line = find(seat .. "/" .. part)
    if line then
      local box = layout_box("BlackJack", line)
      local clear = box[1] >= math.max(plate[1], avatar[3]) or box[3] <= math.min(plate[3], avatar[1])
      expect({ seat, part, clear, box[1] >= plate[1] and box[3] <= plate[3] }, { seat, part, true, true })
    end
  end
end
shot "blackjack/tablet"
screen(1600, 720)
wait(0.5)
shot "blackjack/tall-phone"

-- The rules, on the design's screen.
screen(1334, 750)
tap "BlackJack/Help/RulesButton"
wait_for "RulesPanel/Close"
wait(0.4)
shot "blackjack/help"
tap "RulesPanel/Close"
wait_for_gone "RulesPanel/Close"
