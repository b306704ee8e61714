-- Pass is offered exactly when a pass is a move: the first bidder, who ends a farmer, may pass on his first turn
-- with the landlord's play to beat, and may not on his own lead.
local steps = require "games.cards.landlord.steps"
local cards = steps.cards

local suits = {}
local own = cards("3 3 4 4 5 6 6 7 8 8 9 10 10 J Q j JJ", suits)
local landlord = cards("3 5 5 6 7 8 9 10 J Q K K K A A A 2", suits)
local partner = cards("3 4 4 5 6 7 7 9 9 10 J J Q Q K 2 2", suits)
local bottom = cards("8 A 2", suits)
steps.sit_down { first = 0, bids = { -1, 3, 0 }, deals = { { hands = { own, landlord, partner }, bottom = bottom } } }

steps.wait_for_bid()
tap "BidBar/Bid0"
expect(wait_for_sent(steps.OPERATE), { robOperate = 0 })
wait_for("DoubleBar/NoDouble", 10)
tap "DoubleBar/NoDouble"

-- The landlord leads and the partner follows: there is a play to beat, so Pass is there to tap.
steps.wait_for_play()
wait(0.5)
expect(shown "PlayBar/PassCover", false)
shot "landlord/pass-offered"
tap "PlayBar/Pass"
expect(wait_for_sent(steps.PLAY).pokerId, nil)
wait_for_gone("PlayBar/Hint", 10)

-- The next turn the king bomb, which nobody beats: the lead comes back, and a lead cannot be passed.
steps.play { 501, 502 }
steps.wait_for_play()
wait(0.5)
expect(shown "PlayBar/PassCover", true)
expect(touchable "PlayBar/Pass" and true or false, false)
shot "landlord/lead-no-pass"
