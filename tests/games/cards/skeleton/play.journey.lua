-- The skeleton card table, which a new card game starts from: in from the lobby, the join, a hand with an ace
-- that pays, the balance that the server sends after it, and the way back. The lobby has no tile for it, so the
-- journey goes in as the lobby would: the table's bundles, its server's address, its scene.
local TASK = 39000
local BUNDLES = '{ "cardskeletonres", "pokercardsres" }'
local BET = "MSGID_VP_BET_REQ"

local function chips(thousandths)
  return tostring(thousandths // 1000):reverse():gsub("(%d%d%d)", "%1,"):reverse():gsub("^,", "")
end

sign_in_as_guest()
local port = sandbox.card_skeleton { faces = { 1, 15, 29, 43, 5 } }.port
local before = sandbox.account {}.chips
in_client(("Hall.ABDownLoadManager.instance():PushDownLoad(%d, %s)"):format(TASK, BUNDLES))
wait_until(function()
  return in_client(("return Hall.ABDownLoadManager.instance():GetDownLoadProgress(%d)"):format(TASK)) >= 1
end, "the table's bundles", 20)
in_client(([[
  Hall.GlobalVariable.gameIP = "127.0.0.1"
  Hall.GlobalVariable.gamePort = %d
  Hall.GlobalVariable.loadingCheckRes = %s
  Hall.SceneChange:changeScene("Game_CardSkeleton", "")
]]):format(port, BUNDLES))
wait_for_scene("Game_CardSkeleton", 20)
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
