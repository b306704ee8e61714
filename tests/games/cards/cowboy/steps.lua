-- What the cowboy journeys share. Cards are 1 to 52, thirteen to a suit from the ace; amounts are in
-- thousandths.
local steps = {}

steps.BET = "MSGID_COWBOY_BETTING"
function steps.card(rank, suit) return (suit or 0) * 13 + rank end
local card = steps.card

-- The cowboy holds a pair of aces and makes three of them; the bull holds nine-ten suited and makes nothing.
steps.COWBOY_WINS = { cowboy = { card(1), card(1, 1) }, bull = { card(9), card(10) },
                      board = { card(1, 2), card(5), card(6, 1), card(7, 2), card(13, 3) } }
-- The bull's two kings make four with the board's pair; the cowboy has a pair of twos.
steps.BULL_WINS = { cowboy = { card(2), card(2, 1) }, bull = { card(13), card(13, 1) },
                    board = { card(13, 2), card(13, 3), card(4), card(8, 1), card(11, 2) } }
-- Both play the board's straight: a tie.
steps.TIE = { cowboy = { card(2), card(2, 1) }, bull = { card(2, 2), card(2, 3) },
              board = { card(9), card(10, 1), card(11, 2), card(12, 3), card(13) } }

-- The text of a balance: its thousands marked, cut to two decimals, "100,030.00" or "101,226.50".
function steps.chips(thousandths)
  local whole = tostring(thousandths // 1000):reverse():gsub("(%d%d%d)", "%1,"):reverse():gsub("^,", "")
  return ("%s.%02d"):format(whole, thousandths % 1000 // 10)
end

-- At the table, until betting opens; `cards` lays the first round's.
function steps.enter(options)
  options = options or {}
  sign_in_as_guest()
  if options.chips then sandbox.account { chips = options.chips } end
  if options.cards then sandbox.cowboy(options.cards) end
  local before = sandbox.account {}.chips
  enter_game "CowBoy"
  wait_for_text("CowBoy/MyChips/Count", steps.chips(before), 20)
  steps.wait_for_betting()
  return before
end

-- Betting is open once the countdown shows its badge.
function steps.wait_for_betting(seconds)
  wait_until(function() return shown "CowBoy/Phase" end, "betting", seconds or 30)
end

-- The next round's betting: its start, and the 2.5 s before betting opens.
function steps.wait_for_next_round(seconds)
  local starts = #logged "游戏开始"
  wait_until(function() return #logged "游戏开始" > starts end, "the next round", seconds or 40)
  wait(2.6)
end

-- Taps chip `chip` of the picker, then area `area`, and waits for the bet to go out.
function steps.bet(chip, area)
  tap("CowBoy/Rail/Picker/Chip" .. chip)
  tap("CowBoy/Area" .. area .. "/Tap")
  return wait_for_sent(steps.BET)
end

function steps.wait_for_balance(seconds)
  wait_for("CowBoy/Balance", seconds or 30)
  wait(0.6)
end

-- The chips that the table shows are the wallet's.
function steps.expect_wallet(seconds)
  wait_for_text("CowBoy/MyChips/Count", steps.chips(sandbox.account {}.chips), seconds or 10)
end

return steps
