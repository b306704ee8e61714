-- The main page's small slot machine, whose columns start turning a second after the page shows.
sign_in_as_guest()
find("MainPage"):GetComponent("MainPageWindow"):JoinSlotsPanel()
wait_for "MainPage/Slots/SlotBanner/Reels"
local machine = find("MainPage/Slots/SlotBanner/Reels"):GetComponent "MainPageSlotAni"
wait_until(function() return machine.InSpin end, "the banner to turn", 3)
local reel = find("MainPage/Slots/SlotBanner/Reels/Reel1")
local y = reel.localPosition[2]
wait(0.3)
expect(reel.localPosition[2] ~= y, true)
shot "slots/banner"
