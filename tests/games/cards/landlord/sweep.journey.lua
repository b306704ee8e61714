-- The hand chosen by sweeping a finger across it, as a person does: the finger comes down on a card and rests,
-- moves on in a few strokes with pauses, and rests again before it lifts. The cards swept go grey while the
-- finger is down and turn over as it lifts; those it leaves again before lifting turn back and stay; a sweep
-- across lifted cards drops them; a press high on the screen sweeps nothing; a slow tap turns one card.
local steps = require "games.cards.landlord.steps"
local cards = steps.cards

local suits = {}
local own = cards("4 4 4 5 5 6 6 7 8 8 9 10 10 J Q Q j", suits)
local landlord = cards("3 5 6 7 8 9 10 J Q K K K K A A A 2", suits)
local partner = cards("3 3 3 4 5 6 7 7 8 9 9 10 J J Q 2 JJ", suits)
local bottom = cards("A 2 2", suits)
steps.sit_down { first = 1, bids = { -1, 2, 0 },
                 deals = { { hands = { own, landlord, partner }, bottom = bottom } } }
steps.wait_for_bid()
tap "BidBar/Bid0"
wait_for("DoubleBar/NoDouble", 10)
tap "DoubleBar/NoDouble"
steps.wait_for_play()
wait(0.5)

local function card(id) return "Seat0/Hand/" .. id end
local function grey(id) return field(card(id), "Sprite", "color")[1] < 0.9 end
local function greys(ids)
  local found = {}
  for _, id in ipairs(ids) do found[#found + 1] = grey(id) end
  return found
end
-- The finger comes down on `from` and rests; then moves by `dx` in `strokes` strokes, a pause after each.
local function sweep_from(from, dx, strokes)
  press(card(from))
  wait(0.25)
  for _ = 1, strokes do
    slide(dx / strokes, 0)
    wait(0.05)
  end
end

-- From the lower 5 leftwards over the fives and sixes: grey while held, lifted once the finger rests and lifts.
local fives_and_sixes = { 105, 205, 106, 206 }
sweep_from(105, -160, 4)
wait(0.3)
expect(greys(fives_and_sixes), { true, true, true, true })
expect(#steps.selected(), 0)
shot "landlord/sweeping"
release()
wait(0.2)
expect(steps.selected(), { 206, 106, 205, 105 })
expect(greys(fives_and_sixes), { false, false, false, false })

-- From the seven over the eights, then back before lifting: what the finger left turns back and stays down.
sweep_from(107, -140, 4)
wait(0.2)
expect(greys { 107, 108, 208 }, { true, true, true })
slide(100, 0)
wait(0.2)
expect(greys { 107, 108, 208 }, { true, false, false })
release()
wait(0.2)
expect(steps.selected(), { 107, 206, 106, 205, 105 })

-- Rightwards from the higher six over the lifted ones drops them.
sweep_from(206, 150, 3)
release()
wait(0.2)
expect(steps.selected(), { 107, 206 })

-- A press high on the screen, dragged down to the hand and along it, sweeps nothing.
local at = driver.aim(find(card(110)))
press_at(at.x, at.y + 300)
wait(0.25)
slide(-200, -300)
wait(0.2)
release()
wait(0.2)
expect(steps.selected(), { 107, 206 })

-- A slow tap, the finger resting on a card before it lifts, turns that card once.
press(card(110))
wait(0.3)
release()
wait(0.2)
expect(steps.selected(), { 110, 107, 206 })
