-- Rounds with stacked cards, one for each way a hand ends; after each the chips on screen are the sandbox's.
local steps = require "games.cards.blackjack.steps"
local card, STAKE = steps.card, 10000

steps.sit_down {}
local chips = steps.chips_of_the_sandbox()
local function settled(change, picture)
  steps.wait_for_result(picture)
  chips = chips + change
  expect(steps.chips_of_the_sandbox(), chips)
  steps.expect_chips_on_screen()
end

-- Double: 5 and 6, one more card, a 10, against the banker's 17.
steps.round { card(5), card(10), card(6, 1), card(7), card(10, 2) }
steps.act("Double", steps.DOUBLE)
wait_for_text("Seat0/Bet/Label", "20.0")
settled(2 * STAKE, "blackjack/double")

-- Split: two eights; the first hand draws 3 and 10 for 21, the second a 10 for 18; the banker busts.
steps.round { card(8), card(10), card(8, 1), card(6), card(3), card(10, 1), card(10, 2), card(10, 3) }
steps.act("Split", steps.SPLIT)
wait_for("Seat0/Spot/Label")
wait_for_text("Seat0/Spot/Label", "10.0")
steps.act("Hit", steps.HIT)
wait_for_text("Seat0/Points/Value", "21")
steps.act("Stand", steps.STAND)
settled(2 * STAKE, "blackjack/split")

-- A blackjack is paid three to two, and shows as a win even against the banker's drawn 21.
steps.round { card(1), card(4), card(13), card(7), card(10) }
wait_for("Seat0/Points/BlackjackBurst", 25)
shot "blackjack/blackjack"
settled(STAKE * 3 // 2, "blackjack/blackjack-paid")

-- Bust: 10 and 6, and a 10.
steps.round { card(10), card(10, 1), card(6), card(7), card(10, 2) }
steps.act("Hit", steps.HIT)
wait_for_text("Seat0/Points/Value", "26")
settled(-STAKE, "blackjack/bust")

-- Push: 18 against 18.
steps.round { card(10), card(10, 1), card(8), card(8, 1) }
steps.act("Stand", steps.STAND)
settled(0, "blackjack/push")

-- The amount won at each shape of screen: the table clears the hand soon after its result, so while the amount
-- shows clearly it hides neither the own hand's badge with its result, nor the banker's, nor the seats beside
-- (their plates and hands), nor the own chips. 19 against the banker's 18.
for _, shape in ipairs(require("app.shapes").SHAPES) do
  screen(shape[1], shape[2])
  steps.round { card(10), card(10, 1), card(9), card(8, 2) }
  steps.act("Stand", steps.STAND)
  wait_until(function() return shown "GetChip/Box/Plain" end, "the amount won at " .. shape.name, 30)
  local seen = false
  while shown "GetChip/Box/Plain" and field("GetChip/Box", "Widget", "alpha") >= 0.5 do
    for _, part in ipairs { "GetChip/Box/Plain", "GetChip/Box/Title" } do
      local box = screen_extent(part)
      for _, other in ipairs { "Seat0/Points", "BankerPoints", "Seat1/Plate", "Seat1/Avatar", "Seat1/Points",
                                 "Seat2/Plate", "Seat2/Avatar", "Seat2/Points", "Felt/MyChips" } do
        local extent = shown(other) and screen_extent(other)
        if extent and boxes_meet(box, extent) then
          error(("at %s %s lies over %s while the hand's result shows"):format(shape.name, part, other))
        end
      end
    end
    if not seen and shown "Seat0/Points" then
      seen = true
      wait(0.3)
      shot("blackjack/won-" .. shape.name)
    end
    frames(1)
  end
  expect(seen, true, "the own hand's result beside the amount won at " .. shape.name)
  settled(STAKE)
end
screen(1334, 750)
