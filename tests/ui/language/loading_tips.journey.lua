-- A game's loading tip is in the language that the player reads when it shows, after a switch as well.
local function chinese(words) return words:find "[\228-\233][\128-\191][\128-\191]" ~= nil end

local function loading_tip(mode)
  tap_game(mode)
  if shown "MainPage/Games/Download" then
    wait_for_gone "MainPage/Games/Download"
    tap_game(mode)
  end
  if shown "MainPage/Rooms" then tap_room(1) end
  wait_until(function() return scene() == "Loading_Scene" end, "the loading scene")
  local tip = text "Tip"
  wait_until(function() return scene():find "^Game_" end, "the game")
  return tip
end

local function switch_language(number)
  in_client(("Hall.LanguageSetting.LanguageSelect = %d\nHall.AppFacade.SendNotification('TAB_LANGUAGE')"):format(number))
  frames(2)
end

preferences { ["21pointDesc"] = 1 }
language(40)
sign_in_as_guest()
local tip = loading_tip "BlackJack"
expect({ tip ~= "", chinese(tip) }, { true, true })
tap "BlackJack/Return"
wait_for_scene "Lobby_Scene"

switch_language(10)
tip = loading_tip "BlackJack"
expect({ tip ~= "", chinese(tip) }, { true, false })
tap "BlackJack/Return"
wait_for_scene "Lobby_Scene"
