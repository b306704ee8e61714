-- Out of a table of each family by its own button, frame by frame: from the frame its windows close until the
-- lobby's main page opens, the lobby's ground covers whatever the table's scene still holds, so that no felt, sea
-- or machine shows bare.
local steps = require "app.steps"

local MODES = { "DragonTiger", "GoldFlower", "CatchFish", "Slots", "Mfbs", "Sgju" }
local CONFIRM = { "OperaPopUp/Confirm", "ExitPanel/Sure" }
local LONGEST = 20 -- seconds from the tap to the main page

local LEAVE = { "Back", "Return", "returnBtn", "ReturnBtn", "ExitButton", "ExitBtn" }

-- After the tap on the table's own button `button`, which shows as long as the table's window does.
local function watch_the_way_out(mode, button)
  local last = now() + LONGEST
  while now() < last do
    for _, name in ipairs(CONFIRM) do
      assert(not shown(name), mode .. " asks before leaving an idle table: choose a table that does not")
    end
    if scene() == "Lobby_Scene" and shown "MainPage" then return end
    if scene():find "^Game_" and not shown(button) and not shown "SceneCover" then
      shot("flow/leaving_covered/" .. mode)
      error(("%s shows its scene bare at %.2f s"):format(mode, now()))
    end
    frames(1)
  end
  error(mode .. " never reached the main page")
end

sign_in_as_guest()
local left = {}
for _, tile in ipairs(steps.tables()) do
  for _, mode in ipairs(MODES) do
    if tile.mode == mode and not left[mode] then
      left[mode] = true
      steps.enter_game(tile)
      wait(1.5)
      steps.dismiss_windows()
      local button
      for _, name in ipairs(LEAVE) do
        if not button and touchable(name) then button = name end
      end
      assert(button, mode .. " has a button that leaves")
      steps.leave_game(function() watch_the_way_out(mode, find(button)) end)
    end
  end
end
for _, mode in ipairs(MODES) do assert(left[mode], "no tile of " .. mode) end
