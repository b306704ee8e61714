-- The "More" menu takes any number of entries: past three rows it scrolls, and every entry can be reached.
sign_in_as_guest()
wait_for "MainPage"

tap "MainPage/More"
wait_for "MoreMenu/VIP"
wait(0.3)
assert(touchable "MoreMenu/VIP", "the first row is in sight")
shot "mainpage/more-menu"
tap "MoreMenu/Close"
wait_for_gone "MoreMenu"

-- Twenty more entries, from a feature that offers many.
in_client [[
  local more = require("Features/RanksFeature").more
  for i = 1, 20 do
    more[#more + 1] = { name = "Extra" .. i, window = "VIP", label = 2946, icon = "more_vip", order = 90 }
  end
]]
tap "MainPage/More"
wait_for "MoreMenu/Extra20"
wait(0.3)
assert(not touchable "MoreMenu/Extra20", "the last entry lies below the fold")
-- Its arrows show which way more lies; a tap on one brings the next rows into sight.
expect({ back = shown "MoreMenu/Arrows/Back", on = shown "MoreMenu/Arrows/On" }, { back = false, on = true })
shot "mainpage/more-full"
tap "MoreMenu/Arrows/On"
frames(2)
expect({ back = shown "MoreMenu/Arrows/Back", on = shown "MoreMenu/Arrows/On" }, { back = true, on = true })
tap "MoreMenu/Arrows/Back"
frames(2)
expect(shown "MoreMenu/Arrows/Back", false)
-- Down to the end by the arrow alone, where it goes.
local taps = 0
while shown "MoreMenu/Arrows/On" and taps < 10 do
  tap "MoreMenu/Arrows/On"
  frames(2)
  taps = taps + 1
end
expect({ taps = taps, back = shown "MoreMenu/Arrows/Back", on = shown "MoreMenu/Arrows/On" }, { taps = 2, back = true, on = false })
assert(touchable "MoreMenu/Extra20", "the last entry in sight")
shot "mainpage/more-end"
expect(count "MoreMenu/Extra*", 20)
tap "MoreMenu/Extra20"
wait_for "VIP"
wait_for_gone "MoreMenu"
