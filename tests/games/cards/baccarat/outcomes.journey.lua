-- One round of each outcome from stacked shoes: the banker wins, a tie gives the banker's and the player's
-- stakes back, both pairs light their frames, one side draws a third card, then both do. The chips on the
-- screen are the sandbox's after each round.
local steps = require "games.cards.baccarat.steps"
local card = steps.card

-- The plate of the amount won rises under the area that paid, its cup over that area, and while it shows
-- clearly it hides no other area's total nor the other side's points, nor any of `also`.
local function expect_plate_under(area, also)
  wait_until(function() return shown "GetChip/Box/Plain" end, "the amount won", 60)
  local won = screen_extent("Baccarat/" .. steps.AREAS[area])
  while shown "GetChip/Box/Plain" and field("GetChip/Box", "Widget", "alpha") >= 0.5 do
    local cup = screen_extent "GetChip/Box/Title"
    local middle = (cup[1] + cup[3]) / 2
    if middle < won[1] or middle > won[3] then error(("the cup stands at %.0f, beside the area that paid"):format(middle)) end
    for _, part in ipairs { "GetChip/Box/Plain", "GetChip/Box/Title" } do
      local box = screen_extent(part)
      for other = 1, 5 do
        local total = "Baccarat/Figures" .. other .. "/Total"
        if other ~= area and shown(total) and boxes_meet(box, screen_extent(total)) then
          error(("%s lies over the total of area %d"):format(part, other))
        end
      end
      local points = area == steps.BANKER and "Baccarat/PlayerPoints" or "Baccarat/BankerPoints"
      if boxes_meet(box, screen_extent(points)) then error(("%s lies over %s"):format(part, points)) end
      for _, other in ipairs(also or {}) do
        if shown(other) and boxes_meet(box, screen_extent(other)) then error(("%s lies over %s"):format(part, other)) end
      end
    end
    frames(1)
  end
end

-- The banker's natural eight against the player's seven.
steps.sit_down { cards = { card(3), card(3, 1), card(4, 2), card(5, 3) } }
steps.round(nil, { { steps.BANKER, 2, 1 }, { steps.PLAYER, 1, 2 } })
local before = steps.chips_of_the_sandbox()
expect_plate_under(steps.BANKER, { "Baccarat/TakeBack", "Baccarat/Limit", "Baccarat/MyChips" })
steps.wait_for_result "baccarat/banker-wins"
expect(steps.table_says "currentResult", { 1 })
expect(steps.chips_of_the_sandbox(), before + 20000)
steps.expect_chips_on_screen()

-- The player's pair of fours, eight against the banker's six, at each shape of screen: the pair, paying eight to
-- one, paid the most, so the cup stands over it; the amount won covers neither UNDO nor the table limit nor the
-- chip count.
for _, shape in ipairs(require("app.shapes").SHAPES) do
  steps.wait_for_ready()
  screen(shape[1], shape[2])
  steps.round({ card(4), card(2, 1), card(4, 2), card(4, 3) }, { { steps.PLAYER, 2, 1 }, { steps.PLAYER_PAIR, 2, 1 } })
  wait_until(function() return shown "GetChip/Box/Plain" end, "the amount won at " .. shape.name, 60)
  wait(0.5)
  shot("baccarat/pair-won-" .. shape.name)
  expect_plate_under(steps.PLAYER_PAIR, { "Baccarat/TakeBack", "Baccarat/Limit", "Baccarat/MyChips" })
  steps.wait_for_result()
  expect(steps.table_says "currentResult", { 2, 5 })
end
screen(1334, 750)

-- Seven all: the stakes on the banker and the player come back, the tie pays eleven to one.
steps.wait_for_ready()
steps.round({ card(4), card(5, 1), card(3, 2), card(2, 3) },
            { { steps.BANKER, 2, 1 }, { steps.PLAYER, 2, 1 }, { steps.TIE, 1, 1 } })
before = steps.chips_of_the_sandbox()
steps.wait_for_result "baccarat/tie"
expect(steps.table_says "currentResult", { 3 })
expect(steps.chips_of_the_sandbox(), before + 20000 + 12000)
steps.expect_chips_on_screen()

-- Two fours for the player, two nines for the banker: eight all, with both pairs.
steps.wait_for_ready()
steps.round({ card(4), card(9, 1), card(4, 2), card(9, 3) },
            { { steps.BANKER_PAIR, 1, 1 }, { steps.PLAYER_PAIR, 1, 1 } })
before = steps.chips_of_the_sandbox()
steps.wait_for_result "baccarat/pairs"
expect(steps.table_says "currentResult", { 3, 4, 5 })
-- Each lit area's glow lies in its bed, clear of the area's total above it and the own stake below.
for _, area in ipairs { 3, 4, 5 } do
  local figures = "Figures" .. area
  expect_apart("Baccarat", figures .. "/Win/Bed/Glow", figures .. "/Total")
  expect_apart("Baccarat", figures .. "/Win/Bed/Glow", figures .. "/Mine/Plate")
end
-- The road above the player's pair lies clear of its lit frame, glow and all.
expect_apart("Baccarat", "Figures5/Win", "DeskRoad/Frame")
expect(steps.chips_of_the_sandbox(), before + 2 * 9000)
steps.expect_chips_on_screen()

-- The player's five draws a three, the banker stands on seven: eight beats seven.
steps.wait_for_ready()
steps.round({ card(2), card(3, 1), card(3, 2), card(4, 3), card(3, 1) }, { { steps.PLAYER, 2, 1 } })
before = steps.chips_of_the_sandbox()
wait_until(function() return steps.table_says "xianPokerCounts" == 3 end, "the player's third card", 60)
wait_until(function() return steps.table_says "curGameStateType" == 4 end, "its squeeze", 10)
wait(1.5)
shot "baccarat/player-third"
steps.wait_for_result()
expect(steps.table_says "currentResult", { 2 })
expect(steps.chips_of_the_sandbox(), before + 20000)

-- Both draw: the player's three takes a five, the banker's four then draws a three.
steps.wait_for_ready()
steps.round({ card(1), card(1, 1), card(2, 2), card(3, 3), card(5), card(3, 2) }, { { steps.BANKER, 2, 1 } })
before = steps.chips_of_the_sandbox()
wait_until(function() return steps.table_says "zhuangPokerCounts" == 3 end, "the banker's third card", 90)
wait_until(function() return steps.table_says "curGameStateType" == 5 end, "its squeeze", 10)
wait(1.5)
shot "baccarat/both-third"
steps.wait_for_result "baccarat/both-third-result"
expect(steps.table_says "currentResult", { 2 })
expect(steps.chips_of_the_sandbox(), before)
steps.expect_chips_on_screen()
