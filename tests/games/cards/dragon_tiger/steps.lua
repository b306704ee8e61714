-- What the dragon-tiger journeys share. Cards are 1 to 52, thirteen to a suit from the ace to the king; the ace
-- is the lowest; amounts are in thousandths.
local steps = {}

steps.BET = "MSGID_LH_BETTING"
steps.JOIN = "MSGID_LH_JOIN_ROOM"
function steps.card(rank, suit) return (suit or 0) * 13 + rank end

function steps.chips(thousandths)
  local whole = tostring(thousandths // 1000):reverse():gsub("(%d%d%d)", "%1,"):reverse():gsub("^,", "")
  return ("%s.%02d"):format(whole, thousandths % 1000 // 10)
end

-- At the table, having been here before so that the rules stay shut, until betting opens.
function steps.enter(options)
  options = options or {}
  preferences { DragonTigerDesc = 1 }
  sign_in_as_guest()
  if options.chips then sandbox.account { chips = options.chips } end
  if options.dragon then sandbox.dragontiger { dragon = options.dragon, tiger = options.tiger } end
  if options.record then sandbox.dragontiger { record = options.record } end
  local before = sandbox.account {}.chips
  enter_game("DragonTiger", options.room)
  wait_for_text("DragonTigerWindow/MyChips/Count", steps.chips(before), 20)
  steps.wait_for_betting()
  return before
end

function steps.wait_for_betting(seconds)
  wait_until(function()
    return shown "DragonTigerWindow/Phase" and text("DragonTigerWindow/Tip"):find("Place your bets")
  end, "betting", seconds or 30)
end

function steps.wait_for_next_round(seconds)
  wait_until(function() return text("DragonTigerWindow/Tip"):find("closed") end, "the cards", seconds or 30)
  steps.wait_for_betting(seconds)
end

-- Both cards open, the winner lit and the chips gone home.
function steps.wait_for_settled(seconds)
  wait_until(function() return text("DragonTigerWindow/Tip"):find("closed") end, "the cards", seconds or 30)
  wait_until(function()
    return shown "DragonTigerWindow/Hand1/Won" or shown "DragonTigerWindow/Hand2/Won" or shown "DragonTigerWindow/Area0/Won"
  end, "the winner", 5)
  wait(2.5)
end

function steps.bet(chip, area)
  tap("DragonTigerWindow/Rail/Picker/Chip" .. chip)
  tap("DragonTigerWindow/Area" .. area .. "/Tap")
  return wait_for_sent(steps.BET)
end

function steps.expect_wallet(seconds)
  wait_for_text("DragonTigerWindow/MyChips/Count", steps.chips(sandbox.account {}.chips), seconds or 10)
end

return steps
