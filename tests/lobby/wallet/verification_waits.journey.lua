-- A safe-box deposit and a draw after a purchase's verification that was left waiting: each request's waiting
-- screen closes on its own answer, and nothing says that it timed out. The verification waits on its own, and
-- what it waited for is forgotten when its account signs out or its verdict comes, readable or not.
local steps = require "lobby.wallet.steps"
local toast = steps.toast

local PACK = "Recharge/Packs/Pack1/"
local TIMED_OUT = "The request timed out."

local function pay_for_first_pack()
  tap "MainPage/Shop"
  wait_for_text(PACK .. "Price", "¥6")
  tap(PACK .. "Buy")
  wait_for_text("RechargePayType/Money", "￥6=66,000")
  local verifications = #sent "MSGID_RECHARGEVER_REQ"
  tap "RechargePayType/Store"
  wait_until(function() return #sent "MSGID_RECHARGEVER_REQ" > verifications end, "the purchase's verification")
end

local CASES = {
  { name = "a verdict that could not be read",
    leave = function()
      reply_next("MSGID_RECHARGEVER_REQ", "MSGID_RECHARGEVER_RES", {})
      pay_for_first_pack()
      wait_for_gone("Waitting", 2)
      tap "Recharge/Close"
      wait_for_gone "Recharge"
    end },
  { name = "a verification lost, the gate refused, and another account signed in",
    leave = function()
      drop_next("MSGID_RECHARGEVER_REQ", -1)
      pay_for_first_pack()
      refuse "gate"
      cut "gate"
      wait_for_text_containing("OperaPopUp", "connection was lost", 20)
      accept "gate"
      tap "OperaPopUp/Cancel"
      wait_for_login_window()
      answer_normally()
      sign_in_with_account()
    end },
}

-- The waiting screen of a move is gone soon after the move's own words, and no time-out is told over the next
-- seconds, which a waiting screen left up would reach.
local function move(case, what, amount, words)
  local field = what == "deposit" and "BankWindow/Deposit" or "BankWindow/Draw"
  tap("BankWindow/" .. (what == "deposit" and "DepositTab" or "DrawTab"))
  wait_for(field)
  type_into(field, amount)
  if shown "BankWindow/Password" then type_into("BankWindow/Password", "abc123") end
  tap "BankWindow/Confirm"
  toast(words)
  wait_until(function() return not shown "Waitting" end, ("%s: the %s's waiting screen closes"):format(case, what), 1)
  expect(toasts_told(TIMED_OUT, 6), 0, ("%s: a time-out told after the %s"):format(case, what))
end

sign_in_as_guest()
for _, case in ipairs(CASES) do
  case.leave()
  sandbox.account { chips = 5000000, bank = 0 }
  steps.refresh()
  tap "MainPage/SafeBox"
  if shown "BankWindow/SetPassword" then
    type_into("BankWindow/NewPassword", "abc123")
    type_into("BankWindow/Repeat", "abc123")
    tap "BankWindow/SetPW"
  end
  wait_for "BankWindow/Bank/Amounts/Deposit"
  move(case.name, "deposit", "2", "Stored in the safe box: 2")
  move(case.name, "draw", "1", "Taken out of the safe box: 1")
  expect(sandbox.account {}.bank, 1000, case.name .. ": the safe box after one deposit and one draw")
  tap "BankWindow/Close"
  wait_for_gone "BankWindow"
end
