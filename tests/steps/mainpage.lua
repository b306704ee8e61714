-- Ways from the main page into a game, and into the windows of the "More" menu.

local function tile_of(mode)
  return wait_until(function()
    for _, tile in ipairs(find_all "MainPage/Games/Icon") do
      local cell = tile.parent:GetComponent "ModeItemCell"
      if cell and cell.ModeInfo and cell.ModeInfo.szModeID == mode and cell.astGameItems then return tile.parent end
    end
  end, "the tile of " .. mode)
end

-- Taps the game's tile once.
function tap_game(mode)
  local tile = tile_of(mode)
  scroll_to(tile)
  tap(tile)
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

-- By the entry's `name`, or else its `window`.
function open_more(name)
  tap "MainPage/More"
  local entry = "MoreMenu/" .. name
  wait_for(entry)
  scroll_to(entry)
  tap(entry)
end
