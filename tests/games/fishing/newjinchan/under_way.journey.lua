-- A lagoon under way: the warning of a boss, three house players who lock and fire by themselves, and whose seats say so, a boss
-- already there when the player joins again after a cut connection, other screens, and the way out by the
-- background.
local steps = require "games.fishing.newjinchan.steps"

sign_in_as_guest()
steps.sit_at(2)
-- The server's seat 2, in the middle of the top edge, is shown in the middle of the bottom.
steps.taps_hit_on_other_screens(steps.MOONLET, { 400, 300 }, "newjinchan/", 5)

steps.boss(steps.GOLDEN_TOAD, 420)
wait_for "Fishes/GoldenToad_*"
sandbox.newjinchan { calm = false }
-- Its sea sweeps in first.
wait(1.8 + 4)
wait_until(function() return #find_all "NewJinChanWindow/Seat*/AutoMark" > 0 end, "a house player's mark", 40)
wait_until(function() return #find_all "NewJinChanWindow/LockDots*/Dot" > 3 end, "a house player's lock", 40)
shot "newjinchan/under-way"

steps.rejoin_after_cut("Fishes/GoldenToad_*", "Fishes/GoldenToad_*", 5)

-- The warning of a boss holds fire for 5 s.
sandbox.newjinchan_event { name = "boss" }
wait(0.5)
local held = #sent(steps.FIRE)
steps.shoot(600, 300)
wait(0.3)
expect(#sent(steps.FIRE), held)
wait(5)
steps.shoot(700, 420)
wait_until(function() return #sent(steps.FIRE) > held end, "a shot after the warning")
wait_for_gone("Bullets/Bullets_*", 25)

local quits = #sent(steps.QUIT)
background(2)
wait_for_lobby()
expect(#sent(steps.QUIT), quits)
