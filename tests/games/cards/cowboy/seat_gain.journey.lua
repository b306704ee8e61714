-- The amount that rises from a seat down the right side stays on the screen, its outline and a longer amount
-- included: the own player sits there at 4:3 and wins 24,300 on the bull's four kings.
local steps = require "games.cards.cowboy.steps"

screen(1024, 768)
steps.enter { cards = steps.BULL_WINS }
tap "CowBoy/Seats/Seat5"
wait_for_text("CowBoy/Seats/Seat5/Plate/Chips", "100K", 5)
steps.bet(3, 2)
steps.bet(3, 12)
wait_for_text("CowBoy/Seats/Seat5/Value", "+24300", 40)
for _ = 1, 60 do
  local box = screen_extent "CowBoy/Seats/Seat5/Value"
  if box and box[3] > 1024 - 20 then error("the amount reaches the screen's edge: " .. describe(box)) end
  frames(1)
end
