-- Servers that answer every request twice, the copy a frame after the reply: the guest signs in once, the
-- safe box takes each move once, so the figures and the history stay the server's, a relief and a smash of
-- the gold pig count once, the shop's order is paid and verified once, and a transfer, an exchange of
-- diamonds, a cash-out with its card's binding and an agent's commission cash-out each count once.
local steps = require "lobby.wallet.steps"
local toast = steps.toast

answer_twice()
sign_in_as_guest()
wait(1)
expect({ #sent "MSGID_LOGIN_REQ", #sandbox.house_players() > 0 }, { 1, true })
expect(scene(), "Lobby_Scene")
sandbox.account { chips = 5500, bank = 0 }
steps.refresh()
steps.main_page_agrees()

tap "MainPage/SafeBox"
type_into("BankWindow/NewPassword", "abc123")
type_into("BankWindow/Repeat", "abc123")
tap "BankWindow/SetPW"
toast "password is set"
type_into("BankWindow/Deposit", "2")
tap "BankWindow/Confirm"
toast "Stored in the safe box: 2"
wait(1)
expect({ text "BankWindow/Stored/Value", text "BankWindow/OnHand/Value" }, { "2.00", "3.50" })
expect(sandbox.account {}, { chips = 3500, bank = 2000 })

tap "BankWindow/DrawTab"
type_into("BankWindow/Draw", "1")
type_into("BankWindow/Password", "abc123")
tap "BankWindow/Confirm"
toast "Taken out of the safe box: 1"
wait(1)
expect({ text "BankWindow/Stored/Value", text "BankWindow/OnHand/Value" }, { "1.00", "4.50" })
expect(sandbox.account {}, { chips = 4500, bank = 1000 })
expect({ #sent "MSGID_SAVING_CHIPS", #sent "MSGID_LOADING_CHIPS" }, { 1, 1 })

tap "BankWindow/RecordTab"
wait_for_text("BankWindow/Record2/txt_Num", "1.00")
assert(not shown "BankWindow/Record3", "each move is recorded once")
-- A refusal, twice: the move is not made, and the toast says so in the player's words.
tap "BankWindow/DepositTab"
reply_next("MSGID_SAVING_CHIPS", "MSGID_SAVING_CHIPS", { ret = 10001 })
type_into("BankWindow/Deposit", "1")
tap "BankWindow/Confirm"
toast "That did not work. Please try again later."
wait(1)
expect({ text "BankWindow/Stored/Value", sandbox.account {}.bank }, { "1.00", 1000 })

tap "BankWindow/Close"
wait_for_gone "BankWindow"

-- A relief: asked for once, and counted once.
local reliefs = #sent "MSGID_RELIEF_CHIP"
sandbox.account { chips = 1999 }
in_client(("Hall.PublicProxy:sendGetBaseData { iUserID = %d }"):format(sandbox.account {}.id))
wait_for_text_containing("MainPage/Relief/Message", "today: 2")
wait(1)
expect({ #sent "MSGID_RELIEF_CHIP", text "MainPage/Relief/Message":match "today: %d" }, { reliefs + 1, "today: 2" })
steps.main_page_agrees()
tap "MainPage/ReliefClose"
wait_for_gone "MainPage/Relief"

-- A smash of the gold pig costs one hammer.
sandbox.pigs { hammers = 2 }
tap "MainPage/GoldPig"
wait_for_text("GoldPigWindow/Hammers/Count", "2")
tap "GoldPigWindow/Smash"
wait_for "GoldPigWindow/Won"
wait(1)
expect(text "GoldPigWindow/Hammers/Count", "1")
wait_for "GoldPigWindow/Smash"
tap "GoldPigWindow/Close"
wait_for_gone "GoldPigWindow"
steps.main_page_agrees()

-- The shop: the order is paid once and verified once, and the player is told only that the chips came in,
-- once: the verdict told again shows no second gain and asks for the packs and the figures no more.
device { payment = "Success" }
local chips = sandbox.account {}.chips
tap "MainPage/Shop"
tap "Recharge/Packs/Pack1/Buy"
wait_for_text("RechargePayType/Money", "￥6=66,000")
local packs, figures = #sent "MSGID_STOREDATA_REQ", #sent "MSGID_NEWSHORTDATA_REQ"
tap "RechargePayType/Store"
wait_for_text("GetChip/Total", "66000")
wait(1)
expect({ #sent "MSGID_RECHARGE_REQ", #sent "MSGID_RECHARGEVER_REQ", shown "OperaPopUp" }, { 1, 1, false })
expect({ #sent "MSGID_STOREDATA_REQ", #sent "MSGID_NEWSHORTDATA_REQ" }, { packs + 1, figures + 1 })
expect(sandbox.account {}.chips, chips + 66000 * 1000)
wait_for_gone "GetChip"
tap "Recharge/Close"
wait_for_gone "Recharge"

-- A transfer to another player: sent once, and its success, told twice, goes into the history once.
local house = sandbox.house_players()[1]
sandbox.transfer_terms { manager = true }
open_more "NewSendChips"
type_into("NewSendChips/Receiver", tostring(house.id))
type_into("NewSendChips/ChipNum", "500")
tap "NewSendChips/Send"
wait_for "NewSendChips/Box/Confirm"
if shown "NewSendChips/Box/Password" then type_into("NewSendChips/Box/Password", "abc123") end
tap "NewSendChips/Box/Confirm"
toast "on their way"
wait_for_gone "NewSendChips"
wait(1)
expect({ #sent "MSGID_CHIPS_TRADE_REQ", #(in_client "return Hall.GlobalVariable.scRecordData.dataList") }, { 1, 1 })

-- Diamonds into chips: exchanged once, and its success, told twice, asks for the player's figures once.
sandbox.account { diamonds = 60 }
answer_normally()
open_more "ExchangeDTC"
wait_for_text("ExchangeDTC/Offers/Offer#2/Price", "50")
answer_twice()
local asked = #sent "MSGID_USERBASEDATA_REQ"
tap "ExchangeDTC/Offers/Offer#2/Exchange"
toast "diamonds are exchanged"
wait(1)
expect({ #sent "MSGID_EXCHANGE_DTC", #sent "MSGID_USERBASEDATA_REQ", sandbox.account {}.diamonds }, { 1, asked + 1, 10 })
tap "ExchangeDTC/Close"
wait_for_gone "ExchangeDTC"

-- Cash-out: a card bound once, asking for the player's data once; the terms, told twice, ask for one
-- confirmation; the cash-out is sent once.
sandbox.account { chips = 6000 * 1000 }
steps.refresh()
open_more "ExchangeWindow"
wait_for_text("ExchangeWindow/Total/Chips", "6,000.00")
tap "ExchangeWindow/BindCard"
type_into("BindCardPanel/RealName", "Ada Lovelace")
type_into("BindCardPanel/Account", "6222 0000 1111")
asked = #sent "MSGID_USERBASEDATA_REQ"
tap "BindCardPanel/Confirm"
toast "account is bound"
wait_for_text("ExchangeWindow/Card/Number", "6222 0000 1111")
wait(1)
expect({ #sent "MSGID_REQUEST_BINDCARD_REQ", #sent "MSGID_USERBASEDATA_REQ" }, { 1, asked + 1 })
type_into("ExchangeWindow/Money", "5000")
tap "ExchangeWindow/Ok"
wait_for "Confirm/Yes"
tap "Confirm/Yes"
toast "on its way"
wait(1)
expect({ #sent "MSGID_REQUEST_EXCHANGE_REQ", shown "Confirm", sandbox.account {}.chips }, { 1, false, 1000 * 1000 })
tap "ExchangeWindow/Close"

-- An agent's commission cash-out: sent once, and its success, told twice, takes its amount off what is
-- available once.
tap "MainPage/Agent"
tap "UnlimitWindow/Tab5/Button"
wait_for_text("UnlimitWindow/txt_canexchahge", "12,000")
tap "UnlimitWindow/Apply"
wait_for_text("CashOutDialog/Available", "12,000")
type_into("CashOutDialog/Amount", "10800")
tap "CashOutDialog/Exchange"
toast "on its way"
wait_for_text("UnlimitWindow/CashOut1/Money", "10,800")
wait(1)
expect({ #sent "MSGID_REQUEST_UNLIMITEEXCHANGE_REQ", text "UnlimitWindow/txt_canexchahge",
         text "UnlimitWindow/txt_hasexchange" }, { 1, "1,200", "10,800" })
tap "UnlimitWindow/Close"
answer_normally()
steps.main_page_agrees()
