-- A sky under way with house players whose bursts come by themselves, a boss already there, one sky after a
-- cut connection, a player at the top who sees the table turned, other screens, and the way out by the
-- background.
local steps = require "games.fishing.bncf.steps"

sign_in_as_guest()
sandbox.bncf { calm = true, luck = 0, seat = 2 }
enter_game "Bncf"
-- The server's seat 2, at the top right, is shown at the bottom left.
wait_for "BncfWindow/Seat0/BncfCannon"
wait(0.3)
steps.taps_hit_on_other_screens(steps.SPARROW, { 400, 250 }, "bncf/", 0)

steps.boss(steps.ROC, 420)
wait_for "Fishes/Roc_*"
sandbox.bncf { calm = false }
-- The house players lock and burst by themselves, and their seats say so.
wait_for("BncfWindow/Seat2/AutoMark", 30)
shot "bncf/under-way"

steps.rejoin_after_cut("Fishes/Roc_*", "Fishes/Roc_*", 0)
shot "bncf/rejoined"

local quits = #sent(steps.QUIT)
background(2)
wait_for_lobby()
expect(#sent(steps.QUIT), quits)
