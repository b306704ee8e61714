-- From a game's tile to its scene and back: the download, the room, the game's own server.
local CATCHFISH_JOIN = "MSGID_CATCHFISH_JOIN_ROOM_REQ"

preferences { CatchFishDesc = 1 }
sign_in_as_guest()

-- The first tap only fetches the game; the tile shows how far it has come, even when that takes no time, and
-- then that a tap now plays.
tap_game "CatchFish"
frames(1)
assert(shown "MainPage/Games/Download", "the tile shows its download")
wait(0.4)
expect(#fetched "catchfishres", 1)
assert(shown "MainPage/Games/Download", "the fill is seen to run")
local halfway = tonumber(text("MainPage/Games/Download/Label"):match "%d+")
assert(halfway > 0 and halfway < 100, "the fill is on its way: " .. halfway)
shot "mainpage/game-download"
wait_for "MainPage/Games/Ready"
expect(shown "MainPage/Games/Download", false)
wait(0.4)
shot "mainpage/game-ready"
expect(shown "MainPage/Rooms", false)
-- The call to play stays until the tile is tapped, over a new shape of the window too.
wait(3)
screen(1024, 768)
frames(2)
expect(shown "MainPage/Games/Ready", true)
screen(1334, 750)
frames(2)

tap_game "CatchFish"
wait_for "MainPage/Rooms/Room_5"
wait(0.5)
shot "mainpage/game-rooms"

-- A room above the player's chips says what it takes, and lets nobody in.
sandbox.account { chips = 9999 * 1000 }
in_client "Hall.PublicProxy.sendShortDataReq()"
wait_for_text("MainPage/Chips/Value", "9,999.00")
tap "MainPage/Rooms/Room_5"
wait_for_text("OperaAlert", "You need at least 10,000 chips to enter this room.")
expect(scene(), "Lobby_Scene")
sandbox.account { chips = 100000 * 1000 }
in_client "Hall.PublicProxy.sendShortDataReq()"
tap "MainPage/RoomsBack"
wait_for_gone "MainPage/Rooms"
-- The tiles of single rooms are still those rooms', and enter them straight: the slot machines' rooms are
-- not all among their game's.
for _, tile in ipairs(find_all "MainPage/Games/Icon") do
  local cell = tile.parent:GetComponent "ModeItemCell"
  if cell and cell.ModeInfo and cell.ModeInfo.szModeID == "Slots" then
    expect(cell.RoomInfo ~= nil and cell.EnterGame, true, "the tile of a slot room")
  end
end

-- The room chosen is the one joined, at the game's own server; nothing is fetched again.
tap_game "CatchFish"
tap_room(2)
wait_for_scene "Game_CatchFish"
expect(wait_for_sent(CATCHFISH_JOIN), { iRoomTypeId = 60002 })
expect(#fetched "catchfishres", 1)
wait_for "CatchFish/Seat0/CatchFishCannon"

tap "CatchFish/Back"
wait_for_lobby()
wait_for "MainPage/Games/Icon"
expect(shown "MainPage/Rooms", false)

-- Once more, straight in, as the bundles are on the device now.
enter_game("CatchFish", 1)
expect(wait_for_sent(CATCHFISH_JOIN), { iRoomTypeId = 60001 })
tap "CatchFish/Back"
wait_for_lobby()

-- A tile that the grid's edge cuts comes wholly into view when tapped, so that its fill and its call to play
-- show whole, clear of the buttons beside the grid and of its arrows.
screen(1024, 768)
wait(0.5)
tap_game "DragonTiger"
wait_for "MainPage/Games/Ready"
wait(0.4)
shot "mainpage/game-ready-4x3"
