-- What the red-black journeys share. Cards are 1 to 52, thirteen to a suit from the ace to the king; amounts
-- are in thousandths.
local steps = {}

steps.BET = "MSGID_HHDZ_BETTING"
steps.JOIN = "MSGID_HHDZ_JOIN_ROOM"
function steps.card(rank, suit) return (suit or 0) * 13 + rank end
local card = steps.card

-- A pair of kings lights the lucky lamp (it pays once the stake); a straight pays twice; a high card nothing.
steps.KINGS = { card(13), card(13, 1), card(2, 2) }
steps.STRAIGHT = { card(4), card(5, 1), card(6, 2) }
steps.LOW = { card(3), card(7, 1), card(9, 2) }
steps.HIGH = { card(2), card(8, 1), card(11, 3) }

-- The text of a balance: its thousands marked, cut to two decimals, "100,030.00" or "101,226.50".
function steps.chips(thousandths)
  local whole = tostring(thousandths // 1000):reverse():gsub("(%d%d%d)", "%1,"):reverse():gsub("^,", "")
  return ("%s.%02d"):format(whole, thousandths % 1000 // 10)
end

-- At the table, having been here before so that the rules stay shut, until betting opens.
function steps.enter(options)
  options = options or {}
  preferences { HHDZDesc = 1 }
  sign_in_as_guest()
  if options.black then sandbox.redblack { black = options.black, red = options.red } end
  if options.record then sandbox.redblack { record = options.record, types = options.types } end
  local before = sandbox.account {}.chips
  enter_game("BaiRenHHDZ", options.room)
  wait_for_text("HHDZ/MyChips/Count", steps.chips(before), 20)
  steps.wait_for_betting()
  return before
end

function steps.wait_for_betting(seconds)
  wait_until(function() return shown "HHDZ/Phase" and text("HHDZ/Tip"):find("Place your bets") end, "betting",
             seconds or 30)
end

-- The hands of this round, then the next round's betting.
function steps.wait_for_next_round(seconds)
  wait_until(function() return text("HHDZ/Tip"):find("closed") end, "the hands", seconds or 30)
  steps.wait_for_betting(seconds)
end

-- Both hands open, the winner lit and the chips gone home.
function steps.wait_for_settled(seconds)
  wait_until(function() return text("HHDZ/Tip"):find("closed") end, "the hands", seconds or 30)
  wait_for("HHDZ/Hand2/Type", 5)
  wait_until(function() return shown "HHDZ/Hand1/Won" or shown "HHDZ/Hand2/Won" end, "the winner", 5)
  wait(2.5)
end

-- Taps chip `chip` of the picker, then area `area`, and waits for the bet to go out.
function steps.bet(chip, area)
  tap("HHDZ/Rail/Picker/Chip" .. chip)
  tap("HHDZ/Area" .. area .. "/Tap")
  return wait_for_sent(steps.BET)
end

-- The chips that the table shows are the wallet's.
function steps.expect_wallet(seconds)
  wait_for_text("HHDZ/MyChips/Count", steps.chips(sandbox.account {}.chips), seconds or 10)
end

return steps
