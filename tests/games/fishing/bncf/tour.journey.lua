-- The advanced room, the lock (its own choice, a touch, off) and its bolt, auto-fire, rapid fire, a migration
-- that holds fire for 5 s, and a boss that flies off the sky, whose picture goes after the flock's migration.
local steps = require "games.fishing.bncf.steps"

sandbox.bncf { calm = true, luck = 0 }
steps.sit_down(670003)
expect(wait_for_sent "MSGID_CATCHFISH_JOIN_ROOM_REQ", { iRoomTypeId = 670003 })
expect(text "Seat0/Price/Value", "10,000")

steps.lock_and_skills(steps.SEA_EAGLE, steps.SPARROW)
steps.tide_holds_fire "BncfWindow/Migration"

sandbox.bncf_spawn { id = steps.DRAGON, from = { 200, 380 }, via = { { 500, 600 }, { 900, 150 } }, to = { 1500, 380 },
                     speed = 900 }
wait_for "Fishes/SkyDragon_*"
wait_for_gone("Fishes/SkyDragon_*", 20)
wait_for "BncfWindow/Migration"

-- A catch of a hundred times the shot while the flock migrates: its banner waits for the migration's, then
-- has its own time; a second one meanwhile takes its place with its own amount.
local price = tonumber((text "Seat0/Price/Value"):gsub(",", ""), 10)
local first, second = select(2, steps.place(steps.SEA_EAGLE, 900, 420)), select(2, steps.place(steps.SEA_EAGLE, 1000, 300))
sandbox.bncf_event { name = "tide" }
wait_for "BncfWindow/Migration"
sandbox.bncf_catch { gids = { first }, chips = 100 * price }
wait(0.5)
expect(shown "BNBigMultiple", false)
wait_for("BNBigMultiple", 5)
expect(shown "BncfWindow/Migration", false)
wait(1)
sandbox.bncf_catch { gids = { second }, chips = 120 * price }
wait(2.5)
expect(#find_all "BNBigMultiple", 1)
shot "bncf/multiple-after-migration"

-- A phoenix caught while the flock migrates flies once the migration's banner has gone, and pays out when it
-- has flown.
wait_for_gone("BNBigMultiple", 3)
local _, phoenix = steps.place(steps.RED_FLAME, 700, 420)
sandbox.bncf_event { name = "tide" }
wait_for "BncfWindow/Migration"
sandbox.bncf_catch { gids = { phoenix }, chips = 30 * price }
wait(0.5)
expect(shown "BncfWindow/RedFlamePhoenix", false)
wait_for("BncfWindow/RedFlamePhoenix", 5)
expect(shown "BncfWindow/Migration", false)
wait(1.5)
shot "bncf/phoenix-after-migration"
expect(count "BncfWindow/Seat0/BigTips/tip_*", 0)
wait_for("BncfWindow/Seat0/BigTips/tip_*", 3)
