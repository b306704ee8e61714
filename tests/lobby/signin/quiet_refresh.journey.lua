-- The figures that the lobby asks for by itself, which the player never asked for: while it watches a game left
-- under way, after a reconnection, and back from the background. Their refusals say nothing, and the figures are
-- asked for again, until the lobby shows the server's chips.
local gold_flower = require "games.cards.gold_flower.steps"
local hand = gold_flower.hand

local SHORT_DATA = "MSGID_NEWSHORTDATA_REQ"
local NOT_REFRESHED = "Your figures could not be refreshed."

local function shown_chips(chips)
  local whole = tostring(chips // 1000):reverse():gsub("(%d%d%d)", "%1,"):reverse():gsub("^,", "")
  return ("%s.%02d"):format(whole, chips % 1000 // 10)
end

local CASES = {
  { name = "the watch of a game left under way", make = function()
      gold_flower.sit_down { signed_in = true, house = 1, deals = { { hand "A0 A1 K2", hand "20 51 92" } },
                             moves = { [1] = { "follow", "follow", "follow" } } }
      gold_flower.wait_for_turn(20)
      cut "GoldFlower"
      wait_for_scene("Lobby_Scene", 30)
      wait_for_lobby()
    end },
  { name = "a reconnection", make = function() cut "gate" end },
  { name = "a return from the background", make = function() background(5) end },
}

sign_in_as_guest()
for _, case in ipairs(CASES) do
  local asked = #sent(SHORT_DATA)
  -- A move that the server carried out meanwhile, which only fresh figures show.
  sandbox.account { chips = sandbox.account {}.chips + 1000 }
  for _ = 1, 2 do reply_next(SHORT_DATA, "MSGID_NEWSHORTDATA_RES", { iResultId = 10001 }) end
  case.make()
  expect(toasts_told(NOT_REFRESHED, 15), 0, case.name .. ": refusals told")
  expect(#sent(SHORT_DATA) - asked >= 3, true, case.name .. ": the figures asked for again after two refusals")
  wait_until(function() return text "MainPage/Chips/Value" == shown_chips(sandbox.account {}.chips) end,
             case.name .. ": the server's chips on the main page", 20)
  answer_normally()
end
