-- A round from the lobby: a bet on an area, the deal, the hands with their badges, the settlement that the
-- wallet agrees with, and the way back.
local BET = "MSGID_NIUNIU_BETTING"

local function chips(thousandths)
  return tostring(thousandths // 1000):reverse():gsub("(%d%d%d)", "%1,"):reverse():gsub("^,", "")
end

-- The banker holds no bull; area 1 a bull-bull (3, 7, K, 5, 5), which pays three times.
local function card(rank, suit) return (suit or 0) * 13 + rank end
local banker = { card(1), card(2, 1), card(4, 2), card(8, 3), card(9, 1) }
local bullbull = { card(3), card(7, 1), card(13, 2), card(5, 3), card(5, 1) }

preferences { NiuniuDesc = 1 }
sign_in_as_guest()
sandbox.niuniu { hands = { banker, bullbull, banker, banker, banker } }
local before = sandbox.account {}.chips
enter_game("BaiRenNiuNiu")
wait_for_text("Niuniu/MyChips/Count", chips(before), 20)
wait_until(function() return shown "Niuniu/Phase" end, "betting", 30)
shot "cards/niuniu/betting"

tap "Niuniu/Picker/Chip2"
tap "Niuniu/Area1/Tap"
expect(wait_for_sent(BET), { PokerBettingData = { { Index = 1, Chips = 10000 } } })
wait_for_text("Niuniu/Area1/Mine", "10.0")
tap "Niuniu/Return"
wait_for_text_containing("OperaAlert", "cannot leave")

wait_for("Niuniu/Banker/Badge0/Center", 30)
wait_for("Niuniu/Area1/Badge1/Right", 10)
shot "cards/niuniu/hands"
wait_for("Niuniu/Balance", 15)
shot "cards/niuniu/settled"
expect(sandbox.account {}.chips, before + 30000)
wait_for_text("Niuniu/MyChips/Count", chips(before + 30000), 10)

wait_until(function() return not shown "Niuniu/Area1/Mine" end, "the next round", 20)
tap "Niuniu/Return"
wait_for_lobby()
