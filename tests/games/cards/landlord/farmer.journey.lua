-- A deal lost as a farmer: a bid the greyed buttons refuse, no bid and no double, the hints pressed through
-- their cycle and back to the first, a drag and taps that choose cards, a play the client does not allow, a
-- pass, and the rest of the deal passed or led by the hint, until the landlord wins.
local steps = require "games.cards.landlord.steps"
local cards = steps.cards

local suits = {}
local own = cards("4 4 4 5 5 6 6 7 8 8 9 10 10 J Q Q j", suits)
local landlord = cards("3 5 6 7 8 9 10 J Q K K K K A A A 2", suits)
local partner = cards("3 3 3 4 5 6 7 7 8 9 9 10 J J Q 2 JJ", suits)
local bottom = cards("A 2 2", suits)
steps.sit_down { first = 1, bids = { -1, 2, 0 },
                 deals = { { hands = { own, landlord, partner }, bottom = bottom } } }
local before = steps.chips_of_the_sandbox()

-- The landlord-to-be bid 2: the buttons for 1 and 2 are grey and send nothing.
steps.wait_for_bid()
wait(0.5)
local bids = #sent(steps.OPERATE)
tap "BidBar/Bid2"
tap "BidBar/Bid1"
wait(0.3)
expect(#sent(steps.OPERATE), bids)
tap "BidBar/Bid0"
expect(wait_for_sent(steps.OPERATE), { robOperate = 0 })
wait_for("DoubleBar/NoDouble", 10)
tap "DoubleBar/NoDouble"
expect(wait_for_sent(steps.OPERATE), { multiple = 0 })

-- The landlord leads a 3, the partner follows with a 4: the hints walk the singles that stand alone, then
-- the joker, and come back to the first.
steps.wait_for_play()
wait(0.5)
local function chosen() return steps.selected() end
local seen = {}
for _ = 1, 6 do
  tap "PlayBar/Hint"
  wait(0.1)
  table.insert(seen, table.concat(chosen(), " "))
end
expect(seen, { "107", "109", "111", "501", "107", "109" })

-- The last hint lifted the 9: a tap drops it. A drag from the lower 5 leftwards across the pairs of fives and
-- sixes lifts all four; a tap drops one, and three cards that make nothing cannot be played.
tap "Seat0/Hand/109"
wait(0.1)
expect(#chosen(), 0)
drag("Seat0/Hand/" .. own[4], -160, 0)
wait(0.2)
expect(chosen(), { 206, 106, 205, 105 })
shot "landlord/selected"
tap("Seat0/Hand/" .. own[4])
wait(0.2)
expect(#chosen(), 3)
wait_for("PlayBar/PlayCover", 5)
tap "PlayBar/Pass"
expect(wait_for_sent(steps.PLAY).pokerId, nil)
wait_for("Seat0/Status", 5)

-- The rest: a pass whenever there is a play to beat, the hint's first proposal for a lead.
steps.play_out()
wait(1)
shot "landlord/lost"
expect(steps.chips_of_the_sandbox() < before, true)
steps.expect_chips_on_screen()
