-- A change of language at the lion machine reaches all that is already on screen: the room's players' chips
-- beside the reels, the pictures with words and the texts.
local steps = require "games.slots.steps"
local W = steps.LION_WINDOW

local function seat_chips()
  local figures = {}
  for _, label in ipairs(find_all(W .. "/Seats/Seat*/Chips/Count")) do
    if label.activeInHierarchy then table.insert(figures, text(label)) end
  end
  return figures
end

local function any(figures, pattern)
  for _, figure in ipairs(figures) do
    if figure:find(pattern) then return true end
  end
  return false
end

language(40)
sandbox.slots_house { quiet = true }
steps.sit_down(steps.LION)
wait_until(function() return any(seat_chips(), "万") end, "the players' chips in ten thousands")
shot "slots/lion-language-zh"

tap(W .. "/Top/Settings")
tap "SystemSetting/Options"
wait(0.4)
tap "SystemSetting/English"
wait_for_text("SystemSetting/ChangeAccount/Label", "Change account")
tap "SystemSetting/SetPanel/Close"
tap "SystemSetting/Main/Close"
wait_for_gone("SystemSetting", 2)
expect(any(seat_chips(), "万"), false)
expect(any(seat_chips(), "%d[KM]$"), true)
shot "slots/lion-language-en"
