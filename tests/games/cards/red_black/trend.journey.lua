-- The trend window over a whole record of 60 rounds, with its roads and the ask-road preview, and after the
-- round that would be the 61st: the record starts again with that round alone.
local steps = require "games.cards.red_black.steps"

-- 59 rounds in runs of black and red, the newest 20 with their hand types.
local record, types = {}, {}
for _, run in ipairs { 3, 1, 2, 4, 1, 1, 2, 3, 5, 2, 1, 6, 8, 2, 3, 1, 1, 2, 4, 3, 2, 1, 2 } do
  local color = #record == 0 and 1 or (record[#record] == 1 and 2 or 1)
  for _ = 1, run do
    if #record < 59 then record[#record + 1] = color end
  end
end
for i = 1, 20 do types[i] = (i % 6) + 1 end
steps.enter { black = steps.KINGS, red = steps.LOW, record = record, types = types }
steps.wait_for_settled()

-- The 60th round was black's: every bead is shown.
tap "HHDZ/Rail/OpenTrend"
wait_for("HHDZTrand/Card", 5)
expect(count "HHDZTrand/Beads/Color*", 60)
wait(0.5)
shot "cards/red_black/trend-60"
tap "HHDZTrand/Close"
wait_for_gone "HHDZTrand"

-- The next round starts the record again.
steps.wait_for_next_round()
steps.wait_for_settled()
tap "HHDZ/Rail/OpenTrend"
wait_for_text("HHDZTrand/FirstCount", "Black 1")
wait_for_text("HHDZTrand/SecondCount", "Red 0")
expect(count "HHDZTrand/Beads/Color*", 1)
wait(0.5)
shot "cards/red_black/trend-restarted"
