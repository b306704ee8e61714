-- Where things lie on the blackjack table, in design units from the middle of the screen, y up. The window,
-- the felt and the prefabs share these.
local layout = {}

layout.banker = { 0, 215 }          -- the banker's cards
layout.shoe = { 470, 268 }          -- where cards come from
layout.discard = { -470, 268 }      -- and where they go
layout.seats = { [0] = { 0, -218 }, { -440, -112 }, { 440, -112 } }
-- Each hand's cards, from its seat.
layout.hands = { [0] = { 0, 178 }, { 0, 150 }, { 0, 150 } }
-- The second hand lies this far to the side of the first.
layout.splitGap = { [0] = 175, 175, -175 }
layout.cardStep = 1.7               -- the grids' scale: a card is 60 units wide in them, and steps 30
layout.picker = { -420, -290 }      -- the chip picker's parent; the picker rests 60 above it
layout.ownChips = { -420, -330 }    -- the local player's chip counter
-- From each seat: its bet, its insurance spot (which is also its second hand's bet), and its badges.
-- The other seats' bets lie towards the middle, clear of a hand of five cards: their chips land up to 35 units from
-- the spot.
layout.bets = { [0] = { -120, 100 }, { 245, 96 }, { -245, 96 } }
layout.spots = { [0] = { 215, 92 }, { 160, 185 }, { -160, 185 } }
-- The insurance circles, on the felt.
layout.insurance = {}
for seat = 0, 2 do
  layout.insurance[seat] = { layout.seats[seat][1] + layout.spots[seat][1], layout.seats[seat][2] + layout.spots[seat][2] }
end

return layout
