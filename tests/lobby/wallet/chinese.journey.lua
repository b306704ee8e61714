-- The wallet's windows in Simplified Chinese, for the pictures: what code writes follows the language.
local steps = require "lobby.wallet.steps"
local look, toast = steps.look, steps.toast

language(40)
sign_in_as_guest()
sandbox.account { chips = 20000 * 1000, diamonds = 60 }
steps.refresh()

tap "MainPage/Shop"
wait_for_text("Recharge/Packs/Pack1/Badge/Word", "首充")
expect(text "Recharge/Packs/Pack3/Badge/Word", "超值")
look "zh-shop"
tap "Recharge/Close"
wait(0.5)

open_more "NewSendChips"
wait_for "NewSendChips/Receiver"
type_into("NewSendChips/ChipNum", "10000")
wait_for_text("NewSendChips/InWords", "壹万")
look "zh-transfer"
tap "NewSendChips/Cancel"
wait_for_gone "NewSendChips/Receiver"

open_more "ExchangeDTC"
-- Chinese counts the offers' chips in groups of four digits.
wait_for_text("ExchangeDTC/Offers/Offer#1/Count", "1,0000")
wait(1)
look "zh-exchange"
tap "ExchangeDTC/Close"
wait(0.5)

open_more "Redeem"
wait_for "Redeem/Wheel/Slot7"
wait_for_text_containing("Redeem/Wheel/Line1/Words", "恭喜")
look "zh-prizes"
tap "Redeem/Close"
wait(0.5)

open_more "ExchangeWindow"
wait(1)
look "zh-cash-out"
tap "ExchangeWindow/Close"
wait(0.5)

tap "MainPage/Agent"
tap "UnlimitWindow/Tab2/Button"
wait_for_text("UnlimitWindow/Player1/Kind/Word", "玩家")
look "zh-agent"
tap "UnlimitWindow/Close"
wait(0.5)

tap "MainPage/SafeBox"
wait_for "BankWindow/SetPassword"
look "zh-safe-box"
tap "BankWindow/Close"
