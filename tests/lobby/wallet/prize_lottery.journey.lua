-- The prize lottery: the wheel lands on the drawn prize, a physical prize asks for an address, too few tickets
-- and a prize that no slot shows reset the wheel, and the exchange takes tickets for a prize.
local steps = require "lobby.wallet.steps"
local toast, look, last = steps.toast, steps.look, steps.last

local function tickets() return sandbox.account {}.points end

sign_in_as_guest()
sandbox.account { points = 100 }
steps.refresh()
open_more "Redeem"
wait_for "Redeem/Wheel/Slot7"
wait_for_text("Redeem/Tickets/Count", "100")
wait_for_text_containing("Redeem/Wheel/Line1/Words", "Congratulations! ")
look "prizes-wheel"

-- A phone, which is sent to the winner.
sandbox.prize_lottery { next = 8 }
tap "Redeem/Wheel/Start"
expect(wait_for_sent "MSGID_LOTTERYDRAW_REQ", { iType = 1, iitemId = 0 })
toast "You won: A phone"
wait_for "Redeem/Wheel/Won"
expect(field("Redeem/Wheel", "LuckyExchange", "curIndex"), 7)
expect(tickets(), 90)
wait_for_text("Redeem/Tickets/Count", "90")
look "prizes-won"
tap "Redeem/Won/Address"
wait_for_text("Contact/Name/Placeholder", "Please enter your name!")
look "prizes-contact"
tap "Contact/Confirm"
toast "Please fill in the name and the phone number"
type_into("Contact/Name", "Ada")
type_into("Contact/Phone", "5550100")
reply_next("MSGID_LOTTERYCONTACTINFO_REQ", "MSGID_LOTTERYCONTACTINFO_RES", { iResultId = 10001 })
tap "Contact/Confirm"
toast "did not work"
wait_for "Contact/Name"
tap "Contact/Confirm"
toast "send your prize"
wait_for_gone "Contact"
tap "Redeem/Won/OK"

-- My wins list the phone.
tap "Redeem/Wheel/MyWins"
wait_for_text("MyWinsPanel/LotteryRecord0/Prize", "A phone")
expect(text "MyWinsPanel/LotteryRecord0/Number", "1000")
tap "MyWinsPanel/Close"

-- A prize that is on no slot lands nowhere.
sandbox.prize_lottery { next = 99 }
tap "Redeem/Wheel/Start"
toast "not on the wheel"
wait_until(function() return field("Redeem/Wheel", "LuckyExchange", "curRollState") == 0 end, "the wheel at rest")

-- Too few tickets: the wheel rests and may be started again.
sandbox.account { points = 5 }
tap "Redeem/Wheel/Start"
toast "not have enough lottery tickets"
expect(field("Redeem/Wheel", "LuckyExchange", "curRollState"), 0)

-- The exchange: a prize for tickets, a sold-out one, a low stock.
sandbox.account { points = 300 }
tap "Redeem/ExchangeTab"
wait_for_text("Redeem/Prize1/Name", "5,000 chips")
expect(text "Redeem/Prize2/Left", "Only 12 left")
expect(text "Redeem/Prize4/Price", "Sold out")
look "prizes-exchange"
local chips = sandbox.account {}.chips
tap "Redeem/Prize1/Buy"
tap "OperaPopUp/Confirm"
wait_until(function() return last("MSGID_LOTTERYDRAW_REQ").iType == 2 end, "the exchange")
expect(last "MSGID_LOTTERYDRAW_REQ", { iType = 2, iitemId = 2001 })
toast "redeemed"
expect(tickets(), 250)
tap "Redeem/MyExchanges"
wait_for_text("MyExchangesPanel/ExchangeRecord0/Prize", "5,000 chips")
expect(text "MyExchangesPanel/ExchangeRecord0/Number", "50")
tap "MyExchangesPanel/Close"
tap "Redeem/Close"
steps.main_page_agrees()
