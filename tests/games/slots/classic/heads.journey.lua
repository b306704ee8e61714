-- The house players' avatars show from the machine's first frame: the lobby has brought them to the cache.
local slots = require "games.slots.steps"

sign_in_as_guest()
wait(1)
slots.tap_room_tile(slots.FRUIT)
if shown "MainPage/Games/Download" then
  wait_for_gone("MainPage/Games/Download", 30)
  slots.tap_room_tile(slots.FRUIT)
end
local function faces()
  local shown = 0
  for _, head in ipairs(find_all(slots.WINDOW .. "/Head")) do
    local view = head:GetComponent "AvatarView"
    local picture = head:GetComponent("Sprite").picture
    if view and picture and picture ~= view.placeholder then shown = shown + 1 end
  end
  return shown
end
wait_until(function() return scene() == slots.SCENE and #find_all(slots.WINDOW .. "/Seat*/Name") > 0 end, "the slot scene")
wait_until(function() return faces() > 0 end, "the first face")
-- Three house players and the player: all four faces at once, with nothing more to fetch.
local fetches = #fetched "headImg"
expect(faces(), 4)
frames(30)
expect(#fetched "headImg", fetches)

-- Each face is cut to its round rim.
local seats = find_all(slots.WINDOW .. "/Seats/Seat*")
expect(#seats, 6)
for _, seat in ipairs(seats) do
  local player = seat:GetComponent "SlotsPlayer"
  expect_inside_rim(slots.WINDOW, player.headImage.object, player.headFrame.object)
end
