-- A gift code: none typed, an unknown one, one that pays, and the same again.
local steps = require "lobby.wallet.steps"
local toast, look, last = steps.toast, steps.look, steps.last

sign_in_as_guest()
local me = sandbox.account {}
open_more "RedeemCode"
tap "RedeemCode/Redeem"
toast "enter a code"
expect(#sent "MSGID_REDEEM_CODE", 0)
type_into("RedeemCode/Code", " NOPE ")
tap "RedeemCode/Redeem"
expect(wait_for_sent "MSGID_REDEEM_CODE", { stCode = " NOPE " })
toast "no such code"
type_into("RedeemCode/Code", "WELCOME2026")
look "gift-code"
tap "RedeemCode/Redeem"
toast "redeemed"
wait_for_gone "RedeemCode"
expect(sandbox.account {}.chips, me.chips + 5000 * 1000)
open_more "RedeemCode"
type_into("RedeemCode/Code", "WELCOME2026")
tap "RedeemCode/Redeem"
toast "used that code already"
wait_for "RedeemCode/Code"
tap "RedeemCode/Cancel"
steps.main_page_agrees()
