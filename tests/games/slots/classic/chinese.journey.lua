-- The fruit machine in Chinese on a 4:3 tablet: the machine, and the pay table's five pages.
local steps = require "games.slots.steps"
local W = steps.WINDOW

language(40)
screen(1024, 768)
steps.sit_down(steps.FRUIT)
shot "slots/fruit-zh-4x3"
local under = steps.top_buttons()
tap(W .. "/Bottom/Controls/PayTable")
wait_for(W .. "/PayTable/Close")
wait(0.6)
steps.expect_pay_table_takes_taps(under)
for page = 1, 5 do
  shot("slots/fruit-zh-pays-" .. page)
  if page < 5 then
    tap(W .. "/PayTable/Right")
    wait(0.6)
  end
end
expect(not touchable(W .. "/PayTable/Right"), true)
tap(W .. "/PayTable/Close")
wait_for_gone(W .. "/PayTable/Close", 3)
steps.wait_for_idle()
