-- What the baccarat journeys share. Cards are 1 to 52, thirteen to a suit: 1 an ace, 10 to 13 worth nothing.
-- The shoe deals the player's first card, the banker's first, the player's second, the banker's second, then
-- the third cards by the tableau, the player's first.
local steps = {}

function steps.card(rank, suit) return (suit or 0) * 13 + rank end

steps.BET = "MSGID_BJL_ROOM_CHIPS_REQ"
steps.SEAT = "MSGID_BJL_ROOM_CHANGESEAT_REQ"
steps.JOIN = "MSGID_JOIN_ROOM_REQ"
steps.BANKER, steps.PLAYER, steps.TIE, steps.BANKER_PAIR, steps.PLAYER_PAIR = 1, 2, 3, 4, 5
steps.AREAS = { "btnzhuang", "btnxian", "btnhe", "btnzhdui", "btnxdui" }

function steps.table_says(field)
  return in_client(("local w = Hall.BaccaratWindow.Instance(); return w and w.%s"):format(field))
end

-- At the table, having been here before so that the rules stay shut; `cards` lie on the shoe.
function steps.sit_down(options)
  options = options or {}
  preferences { BaccaratDesc = 1 }
  sign_in_as_guest()
  if options.chips then sandbox.account { chips = options.chips } end
  sandbox.baccarat { idle = options.idle or false }
  if options.cards then sandbox.baccarat { cards = options.cards } end
  enter_game("Baccarat", options.room)
  wait_for "Baccarat/Seat1/Name"
end

function steps.wait_for_bets()
  wait_until(function() return steps.table_says "isCanChipin" end, "betting", 40)
  wait(0.5)
end

function steps.wait_for_close()
  wait_until(function() return not steps.table_says "isCanChipin" end, "betting to close", 40)
end

-- Taps a chip of the picker, then the area, `times` times; with `sent`, waits for each request.
function steps.bet(area, chip, times, sent)
  tap("Baccarat/Chip" .. (chip or 1))
  for _ = 1, times or 1 do
    tap("Baccarat/" .. steps.AREAS[area])
    if sent then wait_for_sent(steps.BET) end
    wait(0.2)
  end
end

-- The next round's cards, stacked while the table bets, and the local player's bets: { area, chip, times }.
function steps.round(cards, bets)
  steps.wait_for_bets()
  sandbox.baccarat { cards = cards }
  for _, bet in ipairs(bets or {}) do steps.bet(bet[1], bet[2], bet[3], true) end
end

-- Waits for the dealer to say the round's first result, then for the payout's flights; takes the picture.
function steps.wait_for_result(picture)
  local results = #(steps.table_says "currentResult" or {})
  wait_until(function() return #(steps.table_says "currentResult" or {}) > 0 end, "the results", 60)
  wait(3)
  if picture then shot(picture) end
end

function steps.chips_of_the_sandbox() return sandbox.account {}.chips end

-- What the table shows of the local player's chips is what the sandbox holds.
function steps.expect_chips_on_screen()
  local whole = tostring(steps.chips_of_the_sandbox() // 1000):reverse():gsub("(%d%d%d)", "%1,"):reverse()
  wait_for_text("Baccarat/MyChips/Count", (whole:gsub("^,", "")) .. ".00", 10)
end

-- The shared check of a way on, a round trip: while betting is open the player stakes the chip in hand on the
-- banker's area, the stake reaches the server and shows on the area, and the chips shown are the server's and
-- hold, with time of betting left for the round trip. Then the stakes are taken back and those the player had
-- laid before are laid again, so that the table is left as the check found it. Within the next betting that has time
-- for it, as a player would wait: a round lasts 40 s, 58 s when both sides draw a third card.
local app = require "app.steps"
local function whole(chips) return (tostring(chips // 1000):reverse():gsub("(%d%d%d)", "%1,"):reverse():gsub("^,", "")) .. ".00" end
function steps.can_stake()
  if not steps.table_says "isCanChipin" then return false, "betting is closed" end
  return touchable("Baccarat/" .. steps.AREAS[steps.PLAYER])
end
function steps.chips_shown() return text "Baccarat/MyChips/Count", whole(steps.chips_of_the_sandbox()) end
local function own(area)
  local label = "Baccarat/Figures" .. area .. "/Own"
  return shown(label) and text(label) or nil
end
-- The seconds of betting left, by the table's clock.
local function betting_left()
  return in_client [[
    local w = Hall.BaccaratWindow.Instance()
    local clock = w and w.timecountdown
    return clock and clock.CoutdownRunning and clock.RemainderTime or 0
  ]]
end
-- The stake, its answer, the hold and the take-back take some seconds of betting.
local ROUND_TRIP = 8
local function way_on_stake()
  if not steps.table_says "isCanChipin" then return false, "betting is closed" end
  local left = betting_left()
  if left < ROUND_TRIP then return false, ("betting closes in %.1f s"):format(left) end
  local area = "Baccarat/" .. steps.AREAS[steps.BANKER]
  local reached, why = touchable(area)
  if not reached then return false, why end
  local did = { what = "a stake on the banker", laid = {} }
  for i = 1, #steps.AREAS do did.laid[i] = own(i) end
  tap(area)
  return did
end
local function taken_back_and_laid_again(did, what)
  local takes = #sent(steps.BET)
  tap "Baccarat/TakeBack"
  wait_until(function() return #sent(steps.BET) > takes end, what .. ": the take-back", 3)
  wait_until(function()
    for i = 1, #steps.AREAS do
      if own(i) then return false, "area " .. i .. "'s own stake shows" end
    end
    return true
  end, what .. ": the stakes taken back", 5)
  for i = 1, #steps.AREAS do
    if did.laid[i] then
      for _ = 1, 10 do
        if own(i) == did.laid[i] then break end
        local before = own(i)
        tap("Baccarat/" .. steps.AREAS[i])
        wait_until(function() return own(i) ~= before end, what .. ": area " .. i .. "'s stake laid again", 5)
      end
      expect(own(i), did.laid[i], what .. ": area " .. i .. "'s stake laid again")
    end
  end
  wait_until(function()
    local shown_chips, server = steps.chips_shown()
    return shown_chips == server
  end, what .. ": the chips after the take-back", 5)
end
function steps.expect_way_on(case, within)
  return app.expect_way_on(case, {
    act = way_on_stake,
    request = steps.BET,
    answered = function(did)
      return own(steps.BANKER) ~= did.laid[steps.BANKER], "no own stake shows on the banker's area"
    end,
    chips = steps.chips_shown,
    within = within or 60,
    after = taken_back_and_laid_again,
  })
end

-- Each seated player's chips, as the table counts them, are what the sandbox holds for him.
function steps.expect_seats_as_the_sandbox(why)
  local seats = in_client [[
    local table, seats = Hall.BaccaratWindow.Instance(), {}
    for i = 1, 8 do
      local seat = table.players[i]
      if seat and seat.userID > 0 then seats[#seats + 1] = { seat.userID, seat.chipsNum } end
    end
    return seats
  ]]
  assert(#seats > 0, "nobody is seated")
  for _, seat in ipairs(seats) do
    expect(seat[2], sandbox.account { id = seat[1] }.chips, (why or "") .. ": the chips of player " .. seat[1])
  end
end

-- The rest after a round, until the next one is ready.
function steps.wait_for_ready()
  wait_until(function() return #(steps.table_says "currentResult" or {}) == 0 end, "the next round", 30)
end

return steps
