-- Cash-out: a card to bind first, the fee to confirm, the amount that was confirmed, and the records.
local steps = require "lobby.wallet.steps"
local toast, look, last = steps.toast, steps.look, steps.last

local function typed(path) return field(path, "InputField", "text") end

sign_in_as_guest()
local me = sandbox.account { chips = 6000 * 1000 }
steps.refresh()
open_more "ExchangeWindow"
wait_for_text("ExchangeWindow/Card/Number", "No bank card is bound yet.")
wait_for_text("ExchangeWindow/Total/Chips", "6,000.00")

type_into("ExchangeWindow/Money", "5")
tap "ExchangeWindow/Ok"
toast "Bind a bank card first"

tap "ExchangeWindow/BindCard"
wait_for_text("BindCardPanel/NameHint", "Please enter your real name.")
tap "BindCardPanel/Confirm"
toast "real name"
type_into("BindCardPanel/RealName", "Ada Lovelace")
wait_for_gone "BindCardPanel/NameHint"
tap "BindCardPanel/Confirm"
toast "card number"
type_into("BindCardPanel/Account", "6222 0000 1111")
tap "BindCardPanel/Confirm"
expect(wait_for_sent "MSGID_REQUEST_BINDCARD_REQ", { payId = 0, CardID = "6222 0000 1111", RealName = "Ada Lovelace" })
toast "account is bound"
wait_for_text("ExchangeWindow/Card/Number", "6222 0000 1111")

-- The slider's whole share, more than the balance, and nothing.
tap "ExchangeWindow/Max"
expect(typed "ExchangeWindow/Money", "6000")
type_into("ExchangeWindow/Money", "6001")
tap "ExchangeWindow/Ok"
toast "Not enough chips. Please top up."
type_into("ExchangeWindow/Money", "0")
tap "ExchangeWindow/Ok"
toast "enter an amount"

type_into("ExchangeWindow/Money", "5000")
tap "ExchangeWindow/Ok"
expect(wait_for_sent "MSGID_CHIPS_TRADEBASEINFO_REQ", { iFriendID = 0, iChipsCount = 5000 * 1000 })
wait_for_text("Confirm/Message", "Cash out 5000 chips to 6222 0000 1111? A fee of 3% is taken.")
look "cash-out-confirm"
-- New figures empty the field meanwhile; what was confirmed is sent.
steps.refresh()
wait_until(function() return typed "ExchangeWindow/Money" == "0" end, "the field emptied by new figures")
tap "Confirm/Yes"
expect(wait_for_sent "MSGID_REQUEST_EXCHANGE_REQ", { moneyNum = 5000 * 1000, exchangeType = 1 })
toast "on its way"
expect(sandbox.account {}.chips, 1000 * 1000)

-- The Alipay tab refuses without an Alipay account.
tap "ExchangeWindow/AlipayTab"
wait_for_text("ExchangeWindow/Alipay/Account", "No Alipay account is bound yet.")
type_into("ExchangeWindow/Money", "1")
tap "ExchangeWindow/Ok"
toast "Bind an Alipay account"

tap "ExchangeWindow/RecordTab"
expect(wait_for_sent "MSGID_REQUEST_EXCHANGELIST_REQ", {})
wait_for_text("ExchangeWindow/Record1/txt_money", "5,000.00")
expect(text "ExchangeWindow/Record1/txt_accountType", "Bank card")
expect(text "ExchangeWindow/Record1/txt_state", "In progress")
assert(not shown "ExchangeWindow/Record2")
look "cash-out-records"
sparks_cover_no_words("ExchangeWindow/Glow", "ExchangeWindow")
steps.sparks_clear_of("ExchangeWindow", "Glow", "Close")
tap "ExchangeWindow/Close"
steps.main_page_agrees()
