-- Joining a deal under way: in the bidding after a cut connection, in the doubling after the background, in
-- the playing as the landlord holding all twenty cards, and in a second deal as a farmer with a play to beat.
local steps = require "games.cards.landlord.steps"
local cards = steps.cards
local JOIN = "MSGID_LANDLORDS_JOIN_ROOM"

local suits = {}
local own = cards("3 4 5 6 7 8 9 10 J Q K A 2 2 2 2 j", suits)
local bottom = cards("JJ 3 3", suits)
suits = {}
local own2 = cards("4 4 4 5 5 6 6 7 8 8 9 10 10 J Q Q j", suits)
local landlord2 = cards("3 5 6 7 8 9 10 J Q K K K K A A A 2", suits)
local partner2 = cards("3 3 3 4 5 6 7 7 8 9 9 10 J J Q 2 JJ", suits)
local bottom2 = cards("A 2 2", suits)
steps.sit_down { first = 0, deals = { { hands = { own }, bottom = bottom },
                                      { hands = { own2, landlord2, partner2 }, bottom = bottom2 } } }

local function rejoined(how)
  local joins = #sent(JOIN)
  how()
  wait_until(function() return #sent(JOIN) > joins end, "the join again", 20)
  wait_for_sent(steps.ROOM_DATA, 10)
end

-- The bid turn comes back with the hand of 17.
steps.wait_for_bid()
rejoined(function() cut "FightLandlord" end)
steps.wait_for_bid()
expect(count "Seat0/Hand/*", 17)
shot "landlord/rejoin-bidding"
tap "BidBar/Bid3"
expect(wait_for_sent(steps.OPERATE), { robOperate = 3 })

-- The double turn, after the background.
wait_for("DoubleBar/Double", 10)
rejoined(function() background(2) end)
wait_for("DoubleBar/Double", 10)
tap "DoubleBar/Double"
expect(wait_for_sent(steps.OPERATE), { multiple = 1 })

-- The landlord's first play: twenty cards, the bottom cards face up, and no pass on offer.
steps.wait_for_play()
rejoined(function() cut "FightLandlord" end)
steps.wait_for_play()
expect(count "Seat0/Hand/*", 20)
wait_for("PlayBar/PassCover", 5)
expect(count "Bottom/*", 3)
shot "landlord/rejoin-landlord"
steps.play(cards("3 4 5 6 7 8 9 10 J Q K A"))
steps.play(cards("2 2 2 2"))
steps.play { 501, 502 }
steps.play { 203, 303 }
wait_for("Settlement/Continue", 15)

-- A second deal as a farmer: the landlord leads a 3 and the partner follows with a 4. After the cut the
-- play to beat is still the 4, so the first hint is the 7 that stands alone, and a pass is on offer.
sandbox.landlord { first = 1, bids = { -1, 2, 0 } }
tap "Settlement/Continue"
steps.wait_for_bid()
tap "BidBar/Bid0"
wait_for("DoubleBar/NoDouble", 10)
tap "DoubleBar/NoDouble"
steps.wait_for_play()
rejoined(function() cut "FightLandlord" end)
steps.wait_for_play()
wait(0.5)
expect(touchable "PlayBar/Pass" ~= nil, true)
tap "PlayBar/Hint"
wait(0.1)
expect(steps.selected(), { 107 })
shot "landlord/rejoin-farmer"

-- The connection cut and refused in that deal, until the deal has ended at the server with the own seat
-- passing by its clock: the end never reached the table. Back at the table the words say that the deal
-- ended while the player was away, and name no amount, for none was told; the seat shows the server's chips.
expect(#logged "its end unheard", 0, "a deal under way told as ended on a rejoin")
local before = steps.chips_of_the_sandbox()
refuse "FightLandlord"
cut "FightLandlord"
wait_until(function() return steps.chips_of_the_sandbox() ~= before end, "the deal's end at the server", 400)
local joins = #sent(JOIN)
accept "FightLandlord"
-- The table has given up asking by itself, and offers to try again.
wait_for("OperaPopUp/Confirm", 30)
tap "OperaPopUp/Confirm"
wait_until(function() return #sent(JOIN) > joins end, "the join after the deal's end", 30)
wait_for_text_containing("OperaAlert", "ended while you were away", 10)
expect(text "OperaAlert", "The deal you were in ended while you were away; your chips show what it brought.")
expect(#logged "the deal that ended away: The deal that ended", 0, "an amount that nobody told")
steps.expect_way_on("back after a deal that ended while the connection was refused", 20)
