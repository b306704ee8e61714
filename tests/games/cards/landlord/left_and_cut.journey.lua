-- A deal left in play whose connection then drops: the lobby says at once that the deal plays on, and once it
-- ends at the server the lobby shows the chips the server holds, without a visit to another game.
local steps = require "games.cards.landlord.steps"

steps.sit_down { first = 0, deals = { steps.sure_deal() } }

steps.wait_for_bid()
tap "Return"
tap "ExitPanel/Sure"
wait_for_sent(steps.EXIT)
wait_for_scene("Lobby_Scene", 20)
wait_for_lobby()
local before = steps.chips_of_the_sandbox()

cut "FightLandlord"
wait_for_text_containing("OperaAlert", "The deal you left plays on without you", 5)

wait_until(function() return steps.chips_of_the_sandbox() ~= before end, "the deal's end at the server", 120)
local chips = steps.chips_of_the_sandbox()
local whole = tostring(chips // 1000):reverse():gsub("(%d%d%d)", "%1,"):reverse():gsub("^,", "")
wait_for_text("MainPage/Chips/Value", ("%s.%02d"):format(whole, chips % 1000 // 10), 15)
