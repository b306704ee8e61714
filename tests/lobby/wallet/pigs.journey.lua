-- The piggy bank, broken once it holds its minimum, and the gold pig, smashed while hammers last.
local steps = require "lobby.wallet.steps"
local toast, look, last = steps.toast, steps.look, steps.last

sign_in_as_guest()
local me = sandbox.account {}

-- A new player's pot is full: the pig shakes and its bubble shows.
wait_for "MainPage/PiggyBank/PigFull"
wait_for "MainPage/PiggyBank/Tips"
expect(text "MainPage/PiggyBank/Tips/Full", "Full!")
-- Below full the pig rests and the bubble goes.
sandbox.pigs { hammers = 0, saved = 10000 * 1000 }
wait_for_gone "MainPage/PiggyBank/PigFull"
expect(shown "MainPage/PiggyBank/Pig", true)
expect(shown "MainPage/PiggyBank/Tips", false)
-- Full again at the figure already told: the pig shakes, the bubble stays away; a new figure brings it back.
sandbox.pigs { saved = 30000 * 1000 }
wait_for "MainPage/PiggyBank/PigFull"
frames(10)
expect(shown "MainPage/PiggyBank/Tips", false)
sandbox.pigs { saved = 29950 * 1000 }
wait_for "MainPage/PiggyBank/Tips"
-- The shaking pig of the effect stands in for the resting one.
expect(shown(find("MainPage/PiggyBank"):Find "Pig"), false)
expect(shown(find("MainPage/PiggyBank"):Find "PigFull/Pig"), true)
look "main-page-pig-full"
tap "MainPage/PiggyBank/Tips"
wait_for_gone "MainPage/PiggyBank/Tips"
tap "MainPage/PiggyBank/Tap"
wait_for_text("PigglyBank/Saved", "29,950.00")
tap "PigglyBank/Close"
wait_for_gone "PigglyBank"

-- Below the minimum nothing is sent; at it, the pot is paid out.
sandbox.pigs { hammers = 0, saved = 15000 * 1000, minimum = 20000 * 1000 }
open_more "PigglyBank"
wait_for_text("PigglyBank/Saved", "15,000.00")
expect(text "PigglyBank/Full", "")
tap "PigglyBank/Break"
toast "too small"
expect(#sent "MSGIDNEW_GETCHIP_PIG", 0)
tap "PigglyBank/Close"
sandbox.pigs { saved = 30000 * 1000 }
open_more "PigglyBank"
wait_for_text("PigglyBank/Full", "The piggy bank is full!")
wait_for_text("PigglyBank/Saved", "30,000.00")
look "piggy-bank"
tap "PigglyBank/Break"
wait_for "PigglyBank/Broken"
wait_for_text("PigglyBank/Got", "30,000.00")
wait_for_gone "PigglyBank/Break"
look "piggy-bank-broken"
expect(sandbox.account {}.chips, me.chips + 30000 * 1000)
tap "PigglyBank/Close"
steps.main_page_agrees()
-- The emptied pot puts the main page's pig back at rest.
wait_until(function() return shown(find("MainPage/PiggyBank"):Find "Pig") end, "the resting pig")
expect(count "MainPage/PiggyBank/PigFull", 0)

-- The gold pig: a smash pays, a refused one keeps the hammer, and without hammers nothing is sent.
sandbox.pigs { hammers = 2 }
tap "MainPage/GoldPig"
wait_for_text("GoldPigWindow/Hammers/Count", "2")
look "gold-pig"
reply_next("MSGIDNEW_GETCHIP_PIG", "MSGIDNEW_GETCHIP_PIG", { ret = 1 })
tap "GoldPigWindow/Smash"
toast "hammer is kept"
expect(text "GoldPigWindow/Hammers/Count", "2")
wait_for "GoldPigWindow/Smash"
local before = sandbox.account {}.chips
tap "GoldPigWindow/Smash"
wait_for "GoldPigWindow/Won"
expect(text "GoldPigWindow/Hammers/Count", "1")
wait(1.5)
look "gold-pig-smash"
local won = sandbox.account {}.chips - before
assert(won > 0, "the smash paid nothing")
expect(text "GoldPigWindow/Won", in_client(("return Hall.GoldPigWindow.FormatNumsShow(%d)"):format(won)))
wait_for "GoldPigWindow/Smash"
tap "GoldPigWindow/Smash"
wait_for "GoldPigWindow/Won"
wait_for "GoldPigWindow/Smash"
expect(text "GoldPigWindow/Hammers/Count", "0")
local smashes = #sent "MSGIDNEW_GETCHIP_PIG"
tap "GoldPigWindow/Smash"
toast "You have no hammers left."
expect(#sent "MSGIDNEW_GETCHIP_PIG", smashes)
tap "GoldPigWindow/Close"
wait_for_gone "GoldPigWindow"
steps.main_page_agrees()
