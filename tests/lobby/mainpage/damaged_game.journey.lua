-- A game whose bundle arrives damaged: the loading scene offers a retry or the way back, and once the server's
-- copy is mended the game opens.
local BUNDLE = "blackjackres.assetBundle"
local function wait_for_retry() wait_for_text_containing("OperaPopUp", "cannot be reached", 60) end

preferences { ["21pointDesc"] = 1 }
sign_in_as_guest()
spoil(BUNDLE, { corrupt = true })
tap_game "BlackJack"
wait_for_gone "MainPage/Games/Download"
tap_game "BlackJack"
if shown "MainPage/Rooms" then tap_room(1) end
wait_for_retry()
expect(scene(), "Loading_Scene")
shot "mainpage/damaged-game"

local fetches = #fetched(BUNDLE)
tap "OperaPopUp/=OK"
wait_until(function() return #fetched(BUNDLE) > fetches end, "the bundle fetched again")
wait_for_retry()
tap "OperaPopUp/=Back"
wait_for_scene "Lobby_Scene"
wait_for "MainPage/Chips/Value"

mend()
enter_game "BlackJack"
wait_for "BlackJack/Seat0/Name"
