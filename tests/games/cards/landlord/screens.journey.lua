-- The table at 16:9, 4:3 and 20:9: the bidding, the playing with a play to beat, and the settlement.
local steps = require "games.cards.landlord.steps"
local cards = steps.cards

local suits = {}
local own = cards("3 4 5 6 7 8 9 10 J Q K A 2 2 2 2 j", suits)
local bottom = cards("JJ 3 3", suits)
steps.sit_down { first = 0, doubles = { -1, 1, 0 }, deals = { { hands = { own }, bottom = bottom } } }

local SCREENS = { { "", 1334, 750 }, { "-4x3", 1024, 768 }, { "-20x9", 1600, 720 } }
local function shots(name)
  for _, size in ipairs(SCREENS) do
    screen(size[2], size[3])
    wait(0.3)
    shot("landlord/screens/" .. name .. size[1])
  end
  screen(1334, 750)
end

steps.wait_for_bid()
wait(2.6)
shots "bidding"
tap "BidBar/Bid3"
wait_for("DoubleBar/Double", 10)
tap "DoubleBar/Double"
steps.play(cards("3 4 5 6 7 8 9 10 J Q K A"))
steps.wait_for_play()
wait(0.5)
shots "playing"
steps.play(cards("2 2 2 2"))
wait(0.4)
-- The bomb's banner leaves the bomb in sight, and the clock of the seat whose turn it is stands clear of its
-- plate and its cards left.
local WINDOW = "FightLandlordWindow"
local banner = layout_box(WINDOW, find(WINDOW .. "/Effect13"))
local bomb = find_all(WINDOW .. "/Seat0/Thrown/*")
expect(#bomb, 4)
for _, card in ipairs(bomb) do
  if boxes_meet(banner, layout_box(WINDOW, card)) then error("the bomb's banner covers " .. driver.path_of(card)) end
end
local clocks = 0
for seat = 1, 2 do
  if shown(WINDOW .. "/Seat" .. seat .. "/Clock") then
    clocks = clocks + 1
    expect_apart(WINDOW, "Seat" .. seat .. "/Clock", "Seat" .. seat .. "/Plate")
    expect_apart(WINDOW, "Seat" .. seat .. "/Clock", "Seat" .. seat .. "/CardBack")
  end
end
expect(clocks, 1)
shots "bomb"
steps.play { 501, 502 }
steps.play { 203, 303 }
wait_for("Settlement/Continue", 15)
wait(1.5)
shots "settlement"
tap "Settlement/Details"
wait(0.3)
shot "landlord/screens/settlement-details"

-- The rules, from the table's own help button.
tap "Settlement/Continue"
wait_for_gone("Settlement/Continue", 10)
tap "Help"
wait_for("HelpView/ScrollView", 5)
wait(0.4)
shot "landlord/help"
expect(shown "HelpView/MoreBelow/Sign", true)
for _ = 1, 4 do drag("HelpView/ScrollView/View", 0, 400) end
wait_for_gone("HelpView/MoreBelow/Sign", 5)
tap "HelpView/Close"
wait_for_gone("HelpView/ScrollView", 5)
