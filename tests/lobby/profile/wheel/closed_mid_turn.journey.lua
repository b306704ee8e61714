-- The wheel closed while its turn is under way: the lobby asks for the server's figures and shows them at
-- once, whether the turn's reply had come or not.
local W = "RotatePlateWindow/"
local steps = require "lobby.wallet.steps"

sign_in_as_guest()
sandbox.account { chips = 100000 * 1000 }
steps.refresh()
steps.main_page_agrees()

-- The gold wheel costs chips: closed in mid-turn.
tap "MainPage/Wheel"
tap(W .. "Gold")
wait_for(W .. "HuangjinRotatePlate")
tap(W .. "HuangjinRotatePlate/Start")
wait_for_sent "MSGID_TURNTABLE_REQ"
wait(0.5)
tap(W .. "Close")
wait_for_gone "RotatePlateWindow"
local me = sandbox.account {}
assert(me.chips ~= 100000 * 1000, "the turn took its price")
wait_for_text("MainPage/Chips/Value", steps.shown_chips(me.chips), 1)

-- Closed in the frame after the tap, before the turn's reply can be heard.
tap "MainPage/Wheel"
tap(W .. "Gold")
wait_for(W .. "HuangjinRotatePlate")
tap(W .. "HuangjinRotatePlate/Start")
tap(W .. "Close")
wait_for_gone "RotatePlateWindow"
wait_for_sent "MSGID_TURNTABLE_REQ"
assert(sandbox.account {}.chips ~= me.chips, "the second turn took its price")
wait_for_text("MainPage/Chips/Value", steps.shown_chips(sandbox.account {}.chips), 1)
