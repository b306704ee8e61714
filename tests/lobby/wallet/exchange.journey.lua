-- Diamonds into chips: the offers, cheaper first, an exchange, and one that the diamonds do not cover.
local steps = require "lobby.wallet.steps"
local toast, look, last = steps.toast, steps.look, steps.last

local function offer(place) return ("ExchangeDTC/Offers/Offer#%d/"):format(place) end

sign_in_as_guest()
local me = sandbox.account { diamonds = 60 }
open_more "ExchangeDTC"
expect(wait_for_sent "MSGID_STOREDATA_REQ", { ipayType = 5 })
wait_for_text(offer(1) .. "Price", "10")
expect(text(offer(2) .. "Price"), "50")
expect(text(offer(1) .. "Count"), "10,000")
assert(not shown(offer(1) .. "Base"))
expect(text(offer(1) .. "Extra"), "No extra chips")
expect(text(offer(2) .. "Extra"), "Extra: 2,500")
wait_for_text("ExchangeDTC/Chips/Value", "100,000.00")
look "exchange"
sparks_cover_no_words("ExchangeDTC/RankingLights", "ExchangeDTC")

tap(offer(2) .. "Exchange")
expect(wait_for_sent "MSGID_EXCHANGE_DTC", { diamondNum = 50 })
toast "diamonds are exchanged"
expect(sandbox.account {}, { diamonds = 10, chips = me.chips + (50 * 1050 + 2500) * 1000 })
wait_for_text("ExchangeDTC/Chips/Value", "155,000.00")

tap(offer(3) .. "Exchange")
toast "did not work"
expect(sandbox.account {}.diamonds, 10)

tap "ExchangeDTC/Close"
wait_for_gone "ExchangeDTC"
steps.main_page_agrees()
