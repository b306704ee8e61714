-- The shop: its packs, the choice of payment, a refused purchase, one that goes through, one whose verification only
-- comes after a restart, and one whose verification a cut interrupts.
local steps = require "lobby.wallet.steps"
local toast, look, last = steps.toast, steps.look, steps.last

local PACK = "Recharge/Packs/Pack1/"

local function buy_first_pack()
  tap(PACK .. "Buy")
  wait_for_text("RechargePayType/Money", "￥6=66,000")
end

sign_in_as_guest()
local me = sandbox.account {}
tap "MainPage/Shop"
expect(wait_for_sent "MSGID_STOREDATA_REQ", { ipayType = 2 })
wait_for_text(PACK .. "Price", "¥6")
expect(text(PACK .. "Count"), "66,000")
expect(text(PACK .. "Base"), "60,000")
wait_for(PACK .. "Badge")
expect(text(PACK .. "Badge/Word"), "FIRST")
expect(text "Recharge/Packs/Pack3/Badge/Word", "BEST")
-- The best value is the pack that gives the most over its price.
expect(text "Recharge/Packs/Pack3/Sell", "22")
for id = 1, 6 do
  if id ~= 3 then expect(tonumber(text("Recharge/Packs/Pack" .. id .. "/Sell")) < 22, true) end
end
look "shop"

-- WeChat copies the shop's account; Alipay posts the order to its page.
buy_first_pack()
look "shop-payment"
tap "RechargePayType/Alipay"
wait_until(function() return fetched("/alipay")[1] end, "the Alipay order")
tap "RechargePayType/WeChat"
toast "Copied"
wait_for_gone "RechargePayType"

-- The store refuses: nothing is ordered a second time, nothing is granted.
device { payment = "Failure" }
buy_first_pack()
tap "RechargePayType/Store"
expect(wait_for_sent "MSGID_RECHARGE_REQ", { iPayID = 1, szPayPlatfrom = "apple" })
wait_for_gone "RechargePayType"
expect(#sent "MSGID_RECHARGEVER_REQ", 0)

-- The store pays, and the verification grants the pack.
device { payment = "Success" }
buy_first_pack()
tap "RechargePayType/Store"
expect(wait_for_sent "MSGID_RECHARGEVER_REQ", { szpayReceipt = "sandbox-receipt-order-2", szpayOrder = "order-2" })
-- The player is told what came in, and the first purchase's offer is gone from the packs.
wait_for_text("GetChip/Total", "66000")
wait_for_text("Recharge/Chips", steps.shown_chips(me.chips + 66000 * 1000))
expect(sandbox.account {}.chips, me.chips + 66000 * 1000)
expect(wait_for_sent "MSGID_STOREDATA_REQ", { ipayType = 2 })
wait_for_gone(PACK .. "Badge")
expect(text "Recharge/Packs/Pack3/Badge/Word", "BEST")
wait_for_gone "GetChip"

-- A paid order whose verification is lost is verified at the next sign-in.
drop_next("MSGID_RECHARGEVER_REQ", 1)
buy_first_pack()
tap "RechargePayType/Store"
wait_until(function() return #sent "MSGID_RECHARGE_REQ" == 3 end, "the third order")
wait_until(function() return #sent "MSGID_RECHARGEVER_REQ" == 2 end, "the lost verification")
frames(5)
expect(sandbox.account {}.chips, me.chips + 66000 * 1000)
restart()
sign_in_as_guest()
wait_until(function() return #sent "MSGID_RECHARGEVER_REQ" == 3 end, "the verification after the restart")
expect(last "MSGID_RECHARGEVER_REQ", { szpayOrder = "order-3" })
expect(sandbox.account {}.chips, me.chips + 2 * 66000 * 1000)
steps.main_page_agrees()

-- A verification under way when the gate is cut is sent again once the gate is back, and the next pack tapped is
-- ordered, not taken for the old receipt.
tap "MainPage/Shop"
wait_for_text(PACK .. "Price", "¥6")
drop_next("MSGID_RECHARGEVER_REQ", 1)
buy_first_pack()
tap "RechargePayType/Store"
wait_until(function() return #sent "MSGID_RECHARGEVER_REQ" == 4 end, "the verification that the cut loses")
cut "gate"
wait_until(function() return #sent "MSGID_RECHARGEVER_REQ" == 5 end, "the verification after the reconnection")
expect(last "MSGID_RECHARGEVER_REQ", { szpayOrder = "order-4" })
wait_for_text("GetChip/Total", "66000")
expect(sandbox.account {}.chips, me.chips + 3 * 66000 * 1000)
wait_for_gone "GetChip"
-- Lost again after the reconnection, it is tried again once its waiting screen gives up: the figures asked for
-- at the reconnection answer only themselves.
drop_next("MSGID_RECHARGEVER_REQ", 2)
buy_first_pack()
tap "RechargePayType/Store"
wait_until(function() return #sent "MSGID_RECHARGEVER_REQ" == 6 end, "the verification that the cut loses")
cut "gate"
wait_until(function() return #sent "MSGID_RECHARGEVER_REQ" == 7 end, "the verification after the reconnection")
wait_until(function() return #sent "MSGID_RECHARGEVER_REQ" == 8 end, "the verification tried again", 60)
expect(last "MSGID_RECHARGEVER_REQ", { szpayOrder = "order-5" })
wait_for_text("GetChip/Total", "66000")
expect(sandbox.account {}.chips, me.chips + 4 * 66000 * 1000)
wait_for_gone "GetChip"
device { payment = "Failure" }
buy_first_pack()
tap "RechargePayType/Store"
wait_until(function() return #sent "MSGID_RECHARGE_REQ" == 6 end, "the order of the pack tapped")
wait_for_gone "RechargePayType"
expect(#sent "MSGID_RECHARGEVER_REQ", 8)
tap "Recharge/Close"
steps.main_page_agrees()

-- A refused verification's notice is the one place that names the paid order: when the gate is made again, which
-- closes the lobby's dialogs, the notice is shown again once the gate is back, until its button is pressed.
local CUTS = {
  { name = "a cut", make = function() cut "gate" end },
  { name = "a cut whose first reconnection the gate refuses", make = function()
      refuse "gate"
      cut "gate"
      wait_for_text_containing("OperaPopUp", "connection was lost", 20)
      accept "gate"
      tap "OperaPopUp/Confirm"
    end },
}
device { payment = "Success" }
for _, case in ipairs(CUTS) do
  tap "MainPage/Shop"
  wait_for_text(PACK .. "Price", "¥6")
  reply_next("MSGID_RECHARGEVER_REQ", "MSGID_RECHARGEVER_RES", { iresultId = 10001 })
  local orders = #sent "MSGID_RECHARGE_REQ"
  buy_first_pack()
  tap "RechargePayType/Store"
  wait_until(function() return #sent "MSGID_RECHARGE_REQ" == orders + 1 end, case.name .. ": the order")
  local order = "order-" .. (orders + 1)
  wait_for_text_containing("OperaPopUp", order)
  local reconnections = #sent "MSGID_RECONNECT_REQ"
  case.make()
  wait_until(function() return #sent "MSGID_RECONNECT_REQ" > reconnections end, case.name .. ": the reconnection")
  wait(1)
  expect(shown "OperaPopUp" and table.concat(texts "OperaPopUp", " "):find(order, 1, true) ~= nil, true,
         case.name .. ": the notice that names " .. order .. " after the reconnection")
  tap "OperaPopUp/Ok"
  wait_for_gone "OperaPopUp"
  tap "Recharge/Close"
  wait_for_gone "Recharge"
end
-- A notice read stays closed over the next reconnection.
local reconnections = #sent "MSGID_RECONNECT_REQ"
cut "gate"
wait_until(function() return #sent "MSGID_RECONNECT_REQ" > reconnections end, "the reconnection after the notice")
wait(1)
expect(shown "OperaPopUp", false, "a dialog after the notice was read")

-- A refused list whose number has no text shows the number as it came.
tap "MainPage/Shop"
wait_for "Recharge"
push("gate", "MSGID_STOREDATA_RES", { iresultId = 7 })
wait_for_text("OperaAlert/Label", "7")
