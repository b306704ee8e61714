-- What the Niuniu journeys share. Cards are 1 to 52, thirteen to a suit; amounts are in thousandths.
local steps = {}

steps.BET = "MSGID_NIUNIU_BETTING"
function steps.card(rank, suit) return (suit or 0) * 13 + rank end
local card = steps.card

-- The banker holds no bull; a bull-bull (3, 7, K, 5, 5) pays three times; four of a kind five times.
steps.NO_BULL = { card(1), card(2, 1), card(4, 2), card(8, 3), card(9, 1) }
steps.BULL_BULL = { card(3), card(7, 1), card(13, 2), card(5, 3), card(5, 1) }
steps.FOUR_KINGS = { card(13), card(13, 1), card(13, 2), card(13, 3), card(2) }

-- The text of a balance: its thousands marked, cut to two decimals, "100,030.00" or "101,226.50".
function steps.chips(thousandths)
  local whole = tostring(thousandths // 1000):reverse():gsub("(%d%d%d)", "%1,"):reverse():gsub("^,", "")
  return ("%s.%02d"):format(whole, thousandths % 1000 // 10)
end

-- At the table, having been here before so that the help stays shut, until betting opens.
function steps.enter(options)
  options = options or {}
  preferences { NiuniuDesc = 1 }
  sign_in_as_guest()
  if options.hands then sandbox.niuniu { hands = options.hands } end
  local before = sandbox.account {}.chips
  enter_game("BaiRenNiuNiu", options.room)
  wait_for_text("Niuniu/MyChips/Count", steps.chips(before), 20)
  steps.wait_for_betting()
  return before
end

function steps.wait_for_betting(seconds)
  wait_until(function() return shown "Niuniu/Phase" and field("Niuniu", "NiuniuWindow", "betting") end, "betting", seconds or 30)
end

-- The next round's betting, after the hands of this one.
function steps.wait_for_next_round(seconds)
  wait_until(function() return not field("Niuniu", "NiuniuWindow", "betting") end, "the hands", seconds or 30)
  steps.wait_for_betting(seconds)
end

-- Taps chip `chip` of the picker, then area `area`, and waits for the bet to go out.
function steps.bet(chip, area)
  tap("Niuniu/Rail/Picker/Chip" .. chip)
  tap("Niuniu/Area" .. area .. "/Tap")
  return wait_for_sent(steps.BET)
end

-- The balance after the hands: the popup, once it has popped in.
function steps.wait_for_balance(seconds)
  wait_for("Niuniu/Balance", seconds or 30)
  wait(0.6)
end

-- The chips that the table shows are the wallet's.
function steps.expect_wallet(seconds)
  wait_for_text("Niuniu/MyChips/Count", steps.chips(sandbox.account {}.chips), seconds or 10)
end

return steps
