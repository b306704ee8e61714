-- What the landlord journeys share. A card is 100 * suit + value, the ace 1 and the two 2, the jokers 501 and
-- 502; `steps.cards "3 4 5 J Q K A 2 j JJ"` writes them by value, taking suits 1, 2, 3, 4 in turn.
local app = require "app.steps"
local common = require "games.cards.common.steps"
local steps = {}

steps.PLAY = "MSGID_LANDLORDS_PLAYER_PLAYPOKER"
steps.OPERATE = "MSGID_LANDLORDS_PLAYER_OPERATE"
steps.CONTINUE = "MSGID_LANDLORDS_CONTIUNE_GAME"
steps.EXIT = "MSGID_LANDLORDS_EXIT_ROOM"
steps.ROOM_DATA = "MSGID_LANDLORDS_GET_ROOM_DATA"

local VALUES = { A = 1, J = 11, Q = 12, K = 13 }

function steps.cards(words, suits)
  suits = suits or {}
  local cards = {}
  for word in words:gmatch "%S+" do
    if word == "j" then
      table.insert(cards, 501)
    elseif word == "JJ" then
      table.insert(cards, 502)
    else
      local value = VALUES[word] or tonumber(word)
      suits[value] = (suits[value] or 0) + 1
      table.insert(cards, suits[value] * 100 + value)
    end
  end
  return cards
end

-- At a table of the given room, with the house's manners and the next deals laid.
function steps.sit_down(options)
  options = options or {}
  if not options.signed_in then sign_in_as_guest() end
  sandbox.landlord { first = options.first or 0, bids = options.bids or { -1, 0, 0 },
                     doubles = options.doubles or { -1, 0, 0 }, think = options.think or 0.6 }
  for _, deal in ipairs(options.deals or {}) do sandbox.landlord_deal(deal) end
  enter_game("FightLandlord", options.room)
  wait_for("Seat0/Info/Plate/Name", 20)
end

function steps.chips_of_the_sandbox() return sandbox.account {}.chips end

-- The own chips as the seat shows them, "1,234.50".
function steps.expect_chips_on_screen()
  local chips = steps.chips_of_the_sandbox()
  local whole = tostring(chips // 1000):reverse():gsub("(%d%d%d)", "%1,"):reverse():gsub("^,", "")
  wait_for_text("Seat0/Info/Plate/Chips", ("%s.%02d"):format(whole, chips % 1000 // 10))
end

-- The own bid turn: the bid bar is up.
function steps.wait_for_bid() wait_for("BidBar/Bid0", 20) end

-- The own play turn: the play bar is up.
function steps.wait_for_play(seconds) wait_for("PlayBar/Hint", seconds or 30) end

-- Taps the hand's buttons that show these cards.
function steps.select(cards)
  for _, card in ipairs(cards) do tap("Seat0/Hand/" .. card) end
end

-- Plays these cards on the own turn and checks what went out.
function steps.play(cards)
  steps.wait_for_play()
  wait(0.3)
  steps.select(cards)
  wait_for_gone("PlayBar/PlayCover", 5)
  tap "PlayBar/Play"
  local sent = wait_for_sent(steps.PLAY)
  table.sort(sent.pokerId)
  local wanted = { table.unpack(cards) }
  table.sort(wanted)
  expect(sent.pokerId, wanted)
  wait_for_gone("PlayBar/Hint", 10)
end

-- The cards that the own hand has lifted, in their order there.
function steps.selected() return field("Seat0", "FightLandlordPlayer", "selected") end

-- Plays the deal to its end: a pass on every turn with a play to beat, the hint's proposal to lead.
function steps.play_out()
  wait_until(function()
    if shown "Settlement/Continue" then return true end
    if touchable "PlayBar/Hint" then
      wait(0.3)
      if touchable "PlayBar/Pass" then
        tap "PlayBar/Pass"
      else
        tap "PlayBar/Hint"
        wait(0.1)
        tap "PlayBar/Play"
      end
      wait_for_gone("PlayBar/Hint", 10)
    end
    return false
  end, "the settlement", 240)
end

-- The hand that wins as landlord in four plays, "3 4 5 6 7 8 9 10 J Q K A 2 2 2 2 j" with the bottom "JJ 3 3".
function steps.sure_deal()
  local suits = {}
  local own = steps.cards("3 4 5 6 7 8 9 10 J Q K A 2 2 2 2 j", suits)
  return { hands = { own }, bottom = steps.cards("JJ 3 3", suits) }
end

-- From the own bid turn, the deal of `steps.sure_deal()` won: the bottom cards join the hand once, the plays
-- and their multiples count once each, and the settlement comes. `double` doubles.
function steps.win_sure_deal(double)
  tap "BidBar/Bid3"
  wait_for("DoubleBar/Double", 10)
  wait(1)
  expect(count "Seat0/Hand/*", 20)
  tap(double and "DoubleBar/Double" or "DoubleBar/NoDouble")
  steps.play(steps.cards("3 4 5 6 7 8 9 10 J Q K A"))
  wait(1)
  expect(count "Seat0/Hand/*", 8)
  steps.play(steps.cards("2 2 2 2"))
  if double then wait_for_text("Stake/Multiple", "X6", 10) end
  steps.play { 501, 502 }
  if double then
    wait_for_text("Stake/Multiple", "X12", 10)
    wait(1)
    expect(text "Stake/Multiple", "X12")
  end
  steps.play { 203, 303 }
  wait_for("Settlement/Continue", 15)
end

-- Whether the player can act now: bid, double, play, or go on after a settlement.
function steps.can_act()
  return app.any_touchable({ "BidBar/Bid0", "DoubleBar/NoDouble", "PlayBar/Hint", "Settlement/Continue" },
    "no bid, double, play or next deal can be touched")
end

-- The own chips as the seat shows them, and the server's.
function steps.chips_shown_and_held()
  return text "Seat0/Info/Plate/Chips", common.shown_chips(steps.chips_of_the_sandbox())
end

-- The way on's act: whatever the player is offered, the move that `next` names for it where it names one, as
-- a journey that scripts its deal names the move the deal takes next: a bid (`next.bid`, else no bid), a double
-- (`next.double`, else none), a play (`next.play`'s cards, else a pass where the turn may pass, else the hint's
-- proposal), or the next deal after a settlement. What it did says which (`kind`) and which bar its answer
-- takes down.
local function way_on_act(next)
  return function()
    if touchable "Settlement/Continue" then
      tap "Settlement/Continue"
      return { what = "the next deal", kind = "continue" }
    end
    if touchable "BidBar/Bid0" then
      local bid = next.bid or 0
      tap("BidBar/Bid" .. bid)
      return { what = bid == 0 and "no bid" or ("a bid of %d"):format(bid), kind = "bid", bar = "BidBar/Bid0" }
    end
    if touchable "DoubleBar/NoDouble" then
      tap(next.double and "DoubleBar/Double" or "DoubleBar/NoDouble")
      return { what = next.double and "a double" or "no double", kind = "double", bar = "DoubleBar/NoDouble" }
    end
    if touchable "PlayBar/Hint" then
      local what
      if next.play then
        steps.select(next.play)
        wait_for_gone("PlayBar/PlayCover", 5)
        what = "a play of " .. describe(next.play)
      elseif touchable "PlayBar/Pass" then
        tap "PlayBar/Pass"
        return { what = "a pass", kind = "play", bar = "PlayBar/Hint" }
      else
        tap "PlayBar/Hint"
        wait_for_gone("PlayBar/PlayCover", 5)
        what = "a play of the hint's proposal"
      end
      tap "PlayBar/Play"
      return { what = what, kind = "play", bar = "PlayBar/Hint" }
    end
    return steps.can_act()
  end
end

-- A bid, a double or a play is answered as its bar goes down, which the answer alone takes down; the next deal
-- as the settlement goes and the table is laid afresh.
local function answered(did)
  if did.bar then return not shown(did.bar), did.bar .. " stays up" end
  return not shown "Settlement/Continue", "the settlement stays"
end

-- After a return: within `within` seconds (8) the player can leave and acts (`next` names the moves the deal
-- takes next, where a journey scripts it), its request reaches the server, its answer shows, and the seat keeps
-- to the server's chips. Gives what the act did.
function steps.expect_way_on(case, within, next)
  return app.expect_way_on(case, {
    act = way_on_act(next or {}),
    request = { steps.OPERATE, steps.PLAY, steps.CONTINUE },
    answered = answered,
    chips = steps.chips_shown_and_held,
    within = within or 8,
  })
end

return steps
