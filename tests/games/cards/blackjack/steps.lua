-- What the blackjack journeys share. Cards are 1 to 52, thirteen to a suit: 1 an ace, 10 to 13 worth ten.
local steps = {}

steps.ACE, steps.TEN, steps.KING = 1, 10, 13
function steps.card(rank, suit) return (suit or 0) * 13 + rank end

steps.BET = "MSGID_BLACKJAC_BET_REQ"
steps.OPERATE = "MSGID_BLACKJAC_PLAYEROPER_REQ"

-- At a table of their own, having been here before so that the help stays shut.
function steps.sit_down(options)
  options = options or {}
  preferences { ["21pointDesc"] = 1 }
  sign_in_as_guest()
  sandbox.blackjack { house = options.house or 0 }
  if options.cards then sandbox.blackjack_deck { cards = options.cards } end
  enter_game("BlackJack", options.room)
  wait_for "BlackJack/Seat0/Name"
end

-- Betting is open once the chip picker has slid in.
function steps.wait_for_bets()
  wait_until(function() return touchable "Felt/Chip1" end, "the chip picker", 20)
  wait(0.4)
end

-- Taps a chip of the picker, then the table, `times` times.
function steps.bet(chip, times)
  tap("Felt/Chip" .. (chip or 1))
  for _ = 1, times or 1 do
    tap "BlackJack/Desk"
    wait(0.2)
  end
end

-- The next round's cards, and the local player's bet of one chip of the first kind.
function steps.round(cards)
  steps.wait_for_bets()
  sandbox.blackjack_deck { cards = cards }
  steps.bet(1)
  wait_for_sent(steps.BET)
end

function steps.act(button, operation)
  steps.turn()
  tap("BlackJack/" .. button)
  expect(wait_for_sent(steps.OPERATE), { iOperateType = operation })
end

steps.DOUBLE, steps.SPLIT, steps.HIT, steps.STAND = 2, 3, 4, 5

function steps.chips_of_the_sandbox() return sandbox.account {}.chips end

-- The local player's turn, after whatever came before it.
function steps.turn()
  wait_until(function() return not shown "BlackJack/Hit" or touchable "BlackJack/Hit" end, "the buttons", 5)
  wait_for("BlackJack/Hit", 20)
  wait(0.8)
end

-- Takes the picture while the outcome shows, before the table clears.
function steps.wait_for_result(picture)
  local function says(words)
    return shown "Dealer/Bubble" and text("Dealer/Label"):find(words, 1, true) ~= nil
  end
  wait_until(function() return says "results" or says "Shuffling" end, "the results", 30)
  if says "results" then
    wait(0.9)
    if picture then shot(picture) end
  end
  wait_for_text_containing("Dealer/Label", "Shuffling", 15)
end

-- The shared check of a way on, a round trip: at the next betting the player bets the first chip on the desk,
-- the bet reaches the server and shows at the seat, and the chips shown are the server's and hold. The bet keeps
-- the player at the table: its hand is played out (standing at each turn) to the next betting, so that the table
-- is left as the check found it. Within the next betting (a round of the house player's alone lasts about 30 s).
local app = require "app.steps"
local function whole(chips) return (tostring(chips // 1000):reverse():gsub("(%d%d%d)", "%1,"):reverse():gsub("^,", "")) .. ".00" end
function steps.can_stake()
  local chip, why = touchable "Felt/Chip1"
  if not chip then return false, why end
  return touchable "BlackJack/Desk"
end
function steps.chips_shown() return text "Felt/MyChips/Count", whole(steps.chips_of_the_sandbox()) end
-- In the player's turn the act is to stand; else, at betting, a chip more on the desk.
local function bet_shown() return shown "Seat0/Bet" and text "Seat0/Bet/Label" or nil end
local function way_on_bet()
  if touchable "BlackJack/Stand" then
    tap "BlackJack/Stand"
    return { what = "a stand" }
  end
  local can, why = steps.can_stake()
  if not can then return false, why end
  local did = { what = "a bet", before = bet_shown() }
  tap "Felt/Chip1"
  tap "BlackJack/Desk"
  return did
end
local function answered(did)
  if did.what == "a stand" then return not shown "BlackJack/Stand", "the turn's buttons stay" end
  local bet = bet_shown()
  return bet and bet ~= did.before, ("the seat's bet reads %s, %s before"):format(describe(bet), describe(did.before))
end
local function played_out(_, what)
  wait_until(function()
    if touchable "BlackJack/Stand" then tap "BlackJack/Stand" end
    return not shown "Seat0/Bet" and steps.can_stake(), "the bet's hand plays on"
  end, what .. ": the bet's hand played out to the next betting", 60)
  wait_until(function()
    local shown_chips, server = steps.chips_shown()
    return shown_chips == server, ("the chips shown are %s, the server's %s"):format(shown_chips, server)
  end, what .. ": the chips after the bet's hand", 10)
end
function steps.expect_way_on(case, within)
  return app.expect_way_on(case, {
    act = way_on_bet,
    request = { steps.BET, steps.OPERATE },
    answered = answered,
    chips = steps.chips_shown,
    within = within or 40,
    after = played_out,
  })
end

-- What the table shows of the local player's chips is what the sandbox holds.
function steps.expect_chips_on_screen()
  local whole = tostring(steps.chips_of_the_sandbox() // 1000):reverse():gsub("(%d%d%d)", "%1,"):reverse()
  wait_for_text("Felt/MyChips/Count", (whole:gsub("^,", "")) .. ".00")
end

return steps
