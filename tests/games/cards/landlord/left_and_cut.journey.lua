-- A deal left in play whose connection then drops: the lobby says at once that the deal plays on, and once it
-- ends at the server the lobby shows the chips the server holds, without a visit to another game.
local steps = require "games.cards.landlord.steps"
local cards = steps.cards

local suits = {}
local own = cards("3 4 5 6 7 8 9 10 J Q K A 2 2 2 2 j", suits)
local bottom = cards("JJ 3 3", suits)
steps.sit_down { first = 0, deals = { { hands = { own }, bottom = bottom } } }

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
