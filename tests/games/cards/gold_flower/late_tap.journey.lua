-- After a game that the player does not play on, the table leaves by itself. A tap on "Play on" that the
-- player made as it left belongs to the table: the lobby's tile that stands there by the time the tap is heard
-- takes none of it, so no game opens under the finger. The same tap made on the lobby opens the tile.
local steps = require "games.cards.gold_flower.steps"

steps.sit_down { moves = { [1] = { "follow" }, [2] = { "follow" } } }
steps.wait_for_turn()
tap "BottomPanel/GiveUpBtn"
steps.wait_for_game_over(20)
wait_for("EndPanel/RestartBtn", 10)
-- Towards the button's right end, over which the lobby has a game's tile.
local box = driver.extent(find "EndPanel/RestartBtn")
local x, y = box[1] + (box[3] - box[1]) * 0.8, (box[2] + box[4]) / 2
wait_for_sent(steps.EXIT, 12)

local function tile_there()
  if scene() ~= "Lobby_Scene" then return false end
  for _, icon in ipairs(find_all "MainPage/Games/Icon") do
    local at = driver.extent(icon)
    if at and x >= at[1] and x <= at[3] and y >= at[2] and y <= at[4] then return true end
  end
  return false
end
wait_until(tile_there, "the lobby's tile under the finger", 30)
-- The tile came in the frame just shown; the tap was made three frames before, on the screen of then.
late_tap(x, y, 3)
wait(2)
expect({ scene(), shown "MainPage/Rooms", shown "MainPage/Games/Download", #logged "spent on nothing" > 0 },
       { "Lobby_Scene", false, false, true })

tap_at(x, y)
wait_until(function() return scene() ~= "Lobby_Scene" or shown "MainPage/Games/Download" or shown "MainPage/Rooms" end,
           "the tile to answer", 10)
