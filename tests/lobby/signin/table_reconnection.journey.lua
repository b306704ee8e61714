-- At a table, chips that the server moved while a connection was down show as soon as it is back: after the gate's
-- reconnection through the short record, after the game's through the join and the short record it asks for.
local wheels = require "games.wheels.steps"
local RECONNECT = "MSGID_RECONNECT_REQ"

preferences { ["21pointDesc"] = 1 }
sign_in_as_guest()
enter_game "Arcade"
wheels.wait_for_betting "JsskWindow"
wheels.expect_chips_of_the_sandbox "JsskWindow"

local function expect_at_once(window, chips)
  wait_until(function() return text(window .. "/Me/Chips") == chips end, "the server's chips at once", 1)
end

sandbox.account { chips = 4321000 }
cut "gate"
wait_for_sent(RECONNECT, 10)
expect_at_once("JsskWindow", "4,321")

sandbox.account { chips = 5432000 }
local joins = #sent "MSGID_JSSK_JOIN_ROOM"
cut "Arcade"
wait_until(function() return #sent "MSGID_JSSK_JOIN_ROOM" > joins end, "the join after the cut", 15)
expect_at_once("JsskWindow", "5,432")
shot "signin/table-reconnection"


-- A card table, whose seat shows the balance of the join reply.
tap "JsskWindow/returnBtn"
wait_for_scene "Lobby_Scene"
sandbox.blackjack { house = 0 }
enter_game "BlackJack"
wait_for "BlackJack/Seat0/Name"
sandbox.account { chips = 6543000 }
joins = #sent "MSGID_BLACKJACK_JOIN_REQ"
cut "BlackJack"
wait_until(function() return #sent "MSGID_BLACKJACK_JOIN_REQ" > joins end, "the join after the cut", 15)
wait_until(function() return text "Seat0/ChipsRow/Chips" == "6543" end, "the server's chips at once", 1)
