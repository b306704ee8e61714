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
shot "mainpage/more-full"
scroll_to "MoreMenu/Extra20"
shot "mainpage/more-end"
expect(count "MoreMenu/Extra*", 20)
tap "MoreMenu/Extra20"
wait_for "VIP"
wait_for_gone "MoreMenu"
