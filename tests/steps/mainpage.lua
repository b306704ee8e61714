-- Ways from the main page into a game, and into the windows of the "More" menu.

-- The tile of the game `mode`; of its room `room` where each of the game's rooms has a tile of its own.
local function tile_of(mode, room)
  return wait_until(function()
    for _, tile in ipairs(find_all "MainPage/Games/Icon") do
      local cell = tile.parent:GetComponent "ModeItemCell"
      if cell and cell.ModeInfo and cell.ModeInfo.szModeID == mode and cell.astGameItems
         and (room == nil or cell.RoomInfo and cell.RoomInfo.keyId == room) then
        return tile.parent
      end
    end
  end, "the tile of " .. mode .. (room and " room " .. room or ""))
end

-- Taps the game's tile once, or the tile of its room `room`.
function tap_game(mode, room)
  local tile = tile_of(mode, room)
  scroll_to(tile)
  tap(tile)
end

-- Every tile of the main page, in its order, each as { mode =, room = }: `room` where the tile is a room's own.
function game_tiles()
  local tiles = {}
  for _, tile in ipairs(find_all "MainPage/Games/Icon") do
    local cell = tile.parent:GetComponent "ModeItemCell"
    if cell and cell.ModeInfo then
      tiles[#tiles + 1] = { mode = cell.ModeInfo.szModeID, room = cell.RoomInfo and cell.RoomInfo.keyId or nil }
    end
  end
  return tiles
end

-- `room` is a room's id, or its place among the game's rooms.
function tap_room(room)
  wait_for "MainPage/Rooms"
  for place, item in ipairs(find_all "MainPage/Rooms/Room_*") do
    if place == room or item:GetComponent("SelectRoomItem").roomData.iGameSubID == room then return tap(item) end
  end
  error("there is no room " .. room, 2)
end

-- By the game's mode name, such as "BlackJack". The first tap only downloads a game that is not on the device.
function enter_game(mode, room)
  tap_game(mode)
  if shown "MainPage/Games/Download" then
    wait_for_gone "MainPage/Games/Download"
    tap_game(mode)
  end
  if shown "MainPage/Rooms" then tap_room(room or 1) end
  wait_until(function() return scene():find "^Game_" end, "the scene of " .. mode)
end

-- Into the game of a tile that `game_tiles` gave: its first room, or the room that the tile is.
function enter_tile(tile)
  if not tile.room then return enter_game(tile.mode) end
  tap_game(tile.mode, tile.room)
  if shown "MainPage/Games/Download" then
    wait_for_gone "MainPage/Games/Download"
    tap_game(tile.mode, tile.room)
  end
  wait_until(function() return scene():find "^Game_" end, "the scene of " .. tile.mode .. " room " .. tile.room)
end

-- By the entry's `name`, or else its `window`.
function open_more(name)
  tap "MainPage/More"
  local entry = "MoreMenu/" .. name
  wait_for(entry)
  scroll_to(entry)
  tap(entry)
end
