-- The lent guns from a top seat, whose table is turned: what is aimed on the screen goes to the server by
-- half a turn, from the muzzle of the server's seat, and the server's word is turned back.
local steps = require "games.fishing.seaking.steps"
local SUPER_FIRE, STORM_FIRE = "MSGID_CATCHFISH_SUPER_FIRE_REQ", "MSGID_CATCHFISH_ELECSTORM_FIRE_REQ"

local near, aim = steps.near, steps.aim

sign_in_as_guest()
sandbox.seaking { calm = true, luck = 0, seat = 2 }
enter_game "SeaKing"
wait_for "SeaKingWindow/Seat0/SeaKingCannon"
wait(0.5)

-- Straight up on the screen is straight down for the server; the drill bursts a little above the middle of
-- the screen, over these two.
local fish = { steps.place(steps.PUFFER, 880, 410), (steps.place(steps.CLOWNFISH, 940, 450)) }
sandbox.seaking_event { name = "drill" }
wait_for "Seat0/SuperGun/DrillCrab"
aim(399, 620)
tap "Seat0/SuperGun/Fire"
local request = wait_for_sent(SUPER_FIRE)
near(request.angle, 3 * math.pi / 2, "the drill's heading")
steps.expect_muzzle(request, 890.5, 693.91)
wait_for "Fishes/Drill*"
frames(12)
shot "seaking/top-seat-drill"
for _, caught in ipairs(fish) do wait_for_gone(caught) end
wait(1)
steps.expect_chips_of_the_sandbox()

-- The storm gun's reply is turned back: it discharges where the player aimed.
local row = { steps.place(steps.GROUPER, 700, 360), (steps.place(steps.PUFFER, 560, 250)) }
sandbox.seaking_event { name = "eel" }
wait_for "Seat0/ElecStorm/EelGun"
aim(634, 390)
local aimed = field("Seat0/ElecStorm", "ElecStormGun", "angle")
tap "Seat0/ElecStorm/Fire"
near(wait_for_sent(STORM_FIRE).angle, aimed + math.pi, "the storm's heading")
wait_for "Seat0/ElecStorm/Discharge"
near(field("Seat0/ElecStorm", "ElecStormGun", "angle"), aimed, "the discharge's heading")
frames(10)
shot "seaking/top-seat-discharge"
for _, caught in ipairs(row) do wait_for_gone(caught) end
wait(1)
steps.expect_chips_of_the_sandbox()
