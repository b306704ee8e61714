-- What a player without enough chips is offered, and the first pay information of a sign-in.
sign_in_as_guest()

local function pay_info(members)
  members.iResultId = 10000
  push("gate", 16, members)
  wait(0.1)
end

-- The window manager logs the key of each window that it is asked for and does not hold.
local function offered()
  local before = #logged "Recharge"
  in_client "Hall.HallPopUpGuid:MoneyNotEnough()"
  local key = (logged("Recharge")[before + 1] or ""):match "%a*Recharge"
  if key then in_client(("Hall.UIManager.Hide(%q, true)"):format(key)) end
  return key or "nothing"
end

pay_info { iRecommendPay = 1, iRecommendChips = 0 }
expect(offered(), "Recharge")
pay_info { iRecommendPay = 3, iRecommendChips = 50000, iRecommendTimeleft = 3600, isHaveGoldPig = 1 }
in_client "Hall.HallPopUpGuid:MoneyNotEnough()"
wait_for_text("RemmRecharge/Chips", "50")
wait_for_text("RemmRecharge/Time", "00:59:58")
shot "mainpage/offer"
tap "RemmRecharge/Close"
pay_info { isHaveGoldPig = 1 }
expect(offered(), "nothing")
pay_info {}
in_client "Hall.GlobalVariable.isrechargeweixin = true"
expect(offered(), "weixinRecharge")

-- However often the pay information comes, the chat's history is asked for once.
expect(#sent(94), 1)

-- The piggy bank's tip is for the first two scenes after a sign-in.
local function trail(question) return in_client(("return Hall.EnterSceneLocus.%s()"):format(question)) end
in_client 'Hall.EnterSceneLocus.Add "Loading_Scene"; Hall.EnterSceneLocus.Add "Lobby_Scene"'
expect({ trail "isInLobby", trail "isCanBeShowPigTips" }, { true, true })
in_client 'Hall.EnterSceneLocus.Add "Loading_Scene"; Hall.EnterSceneLocus.Add "Game_Jssk"'
expect({ trail "isInLobby", trail "isLogin" }, { false, false })
expect(#in_client "return Hall.EnterSceneLocus.sceneList", 3)
trail "dispose"
expect({ trail "isLogin", trail "isCanBeShowPigTips" }, { true, false })
