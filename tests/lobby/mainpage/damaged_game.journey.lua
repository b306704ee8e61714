-- A game whose bundle cannot be fetched, then arrives damaged: the loading scene offers a retry or the way back,
-- saying which of the two it was, and once the server's copy is mended the game opens.
local BUNDLE = "blackjackres.assetBundle"
local function wait_for_retry(words) wait_for_text_containing("OperaPopUp", words, 60) end

preferences { ["21pointDesc"] = 1 }
sign_in_as_guest()
-- The tile's download keeps a damaged copy; loading it fails, and the server does not answer for another.
spoil(BUNDLE, { corrupt = true })
tap_game "BlackJack"
wait_for_gone "MainPage/Games/Download"
mend()
spoil(BUNDLE, { status = 500 })
tap_game "BlackJack"
if shown "MainPage/Rooms" then tap_room(1) end
wait_for_retry "cannot be reached"
expect(scene(), "Loading_Scene")

-- The server answers, with a damaged copy.
mend()
spoil(BUNDLE, { corrupt = true })
local fetches = #fetched(BUNDLE)
tap "OperaPopUp/=OK"
wait_until(function() return #fetched(BUNDLE) > fetches end, "the bundle fetched again")
wait_for_retry "arrived damaged"
expect(shown "OperaPopUp/=Back", true)
shot "mainpage/damaged-game"
tap "OperaPopUp/=Back"
wait_for_scene "Lobby_Scene"
wait_for "MainPage/Chips/Value"

mend()
enter_game "BlackJack"
wait_for "BlackJack/Seat0/Name"
