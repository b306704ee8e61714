-- The skeleton card table, which a new card game starts from: in from the lobby, the join, a hand with an ace
-- that pays, the balance that the server sends after it, and the way back.
local BET = "MSGID_VP_BET_REQ"

local function chips(thousandths)
  return tostring(thousandths // 1000):reverse():gsub("(%d%d%d)", "%1,"):reverse():gsub("^,", "")
end

sign_in_as_guest()
local port = sandbox.card_skeleton { faces = { 1, 15, 29, 43, 5 } }.port
local before = sandbox.account {}.chips
enter_skeleton("Game_CardSkeleton", { "cardskeletonres", "pokercardsres" }, port)
wait_for_text("Ground/MyChips/Count", chips(before), 10)
expect(text "CardSkeleton/Tip", "Bet 10 chips and deal.")
shot "cards/skeleton/ready"

tap "CardSkeleton/Deal"
expect(wait_for_sent(BET), { stChips = { iLongValue = 10000 }, iOper = 1 })
wait_for_text("CardSkeleton/Tip", "An ace! You win 20.", 10)
expect(field("CardSkeleton/Card1", "Sprite", "spriteName"), "POKER1")
wait_for_text("Ground/MyChips/Count", chips(before + 10000))
expect(sandbox.account {}.chips, before + 10000)
shot "cards/skeleton/won"

tap "CardSkeleton/Return"
wait_for_lobby()
