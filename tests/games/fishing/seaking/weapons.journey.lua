-- The weapons that the server lends: the drill aimed and fired by its button, and one left alone; the electric
-- storm; the fire storm's 30 s of free shots; the sea dragons striking back; and those of a house player.
local steps = require "games.fishing.seaking.steps"
local place, FIRE = steps.place, steps.FIRE
local SUPER_FIRE, STORM_FIRE = "MSGID_CATCHFISH_SUPER_FIRE_REQ", "MSGID_CATCHFISH_ELECSTORM_FIRE_REQ"

local near, aim = steps.near, steps.aim

sign_in_as_guest()
sandbox.seaking { calm = true, luck = 0 }
enter_game "SeaKing"
wait_for "SeaKingWindow/Seat0/SeaKingCannon"
wait(0.5)

-- The drill: it takes the cannon's place, follows the pointer and goes off on its button. Straight up it
-- bounces between the edges and bursts a little below the middle.
local below = { place(steps.PUFFER, 420, 330), (place(steps.CLOWNFISH, 360, 380)) }
sandbox.seaking_event { name = "drill" }
wait_for "Seat0/SuperGun/DrillCrab"
expect(shown "Seat0/SeaKingCannon", false)
aim(399, 620)
shot "seaking/drill-aimed"
tap "Seat0/SuperGun/Fire"
local request = wait_for_sent(SUPER_FIRE)
near(request.angle, math.pi / 2, "the drill's heading")
expect(request.weaponID, 0)
steps.expect_muzzle(request, 398.6, 58.3)
wait_for "Fishes/Drill*"
frames(20)
shot "seaking/drill-flying"
expect(shown "Seat0/SeaKingCannon", true)
wait_for "Fishes/DrillBurst*"
shot "seaking/drill-burst"
for _, fish in ipairs(below) do wait_for_gone(fish) end
wait(1)
steps.expect_chips_of_the_sandbox()

-- Left alone, it fires by itself 10 s after it came, where the cannon pointed.
sandbox.seaking_event { name = "drill" }
wait_for "Seat0/SuperGun/DrillCrab"
wait(9.5)
expect(#sent(SUPER_FIRE), 1)
wait(0.7)
expect(#sent(SUPER_FIRE), 2)
wait_for_gone "Seat0/SuperGun/DrillCrab"
wait(2.6)
expect(#find_all "Fishes/Drill*", 0)

-- The electric storm: aimed at a row of fish, its discharge shows for 3 s and takes them.
local row = { place(steps.GROUPER, 620, 300), (place(steps.PUFFER, 800, 480)) }
sandbox.seaking_event { name = "eel" }
wait_for "Seat0/ElecStorm/EelGun"
aim(700, 390)
tap "Seat0/ElecStorm/Fire"
wait_for_sent(STORM_FIRE)
wait_for "Seat0/ElecStorm/Discharge"
expect(shown "Seat0/ElecStorm/Fire", false)
frames(10)
shot "seaking/discharge"
for _, fish in ipairs(row) do wait_for_gone(fish) end
wait(3)
expect(shown "Seat0/ElecStorm/EelGun", false)
expect(shown "Seat0/SeaKingCannon", true)
steps.expect_chips_of_the_sandbox()

-- The fire storm: the storm cannon fires for nothing for 30 s, each shot told as the level from before, whose
-- price the label keeps; auto-fire goes off with it.
tap "SeaKingWindow/Auto"
local before = sandbox.account {}.chips
sandbox.seaking_event { name = "firestorm" }
wait_for "Seat0/StormTimer/Tens"
expect(field("Seat0", "SeaKingPlayer", "iFireStrom"), true)
expect(shown "SeaKingWindow/Auto/On", false)
expect(text "Seat0/Price/Value", "100")
tap_at(700, 500)
expect(wait_for_sent(FIRE), { weaponID = 0 })
wait(0.5)
shot "seaking/fire-storm"
expect(sandbox.account {}.chips, before)
steps.expect_chips_of_the_sandbox()
wait_until(function() return not field("Seat0", "SeaKingPlayer", "iFireStrom") end, "the storm's end", 31)
expect(shown "Seat0/StormTimer/Units", false)
tap_at(700, 500)
wait_for_text("Seat0/Player/Chips", tostring(before - 100))

-- Every sea dragon strikes, and pays at its place.
-- Bosses come on stage 15 s after their push.
for _, y in ipairs { 440, 330 } do
  sandbox.seaking_spawn { id = steps.SEA_DRAGON, from = { 300 + y, y }, via = { { 700 + y, y }, { 1100, y } },
                          to = { 1600, y }, speed = 4 }
end
wait_until(function() return #find_all "Fishes/SeaDragon*" == 2 end, "two sea dragons", 20)
wait(1)
sandbox.seaking_event { name = "attack", chips = 5000 }
wait_until(function() return count "Catches/=5000" == 2 end, "the pay at each dragon")
shot "seaking/attack"
wait(1)
steps.expect_chips_of_the_sandbox()

-- A house player uses what it is lent by itself.
sandbox.seaking_event { name = "drill", house = true }
wait_for "Seat2/SuperGun/DrillCrab"
expect(shown "Seat2/SuperGun/Fire", false)
wait_for "Fishes/Drill*"
wait_for "Fishes/DrillBurst*"
sandbox.seaking_event { name = "eel", house = true }
wait_for "Seat2/ElecStorm/Discharge"
shot "seaking/house-discharge"
sandbox.seaking_event { name = "firestorm", house = true }
wait_for "Seat2/StormTimer/Tens"
wait(1)
steps.expect_chips_of_the_sandbox()
