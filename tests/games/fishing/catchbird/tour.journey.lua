-- The advanced room's prices, the lock (its own choice, a touch, off), the bolt that strikes without a bullet,
-- auto-fire and the return that it refuses, rapid fire by the server's word, a migration that holds fire for
-- 5 s, and a boss that flies off the sky with its storm.
local steps = require "games.fishing.catchbird.steps"

sandbox.catchbird { calm = true, luck = 0 }
steps.sit_down(640003)
expect(wait_for_sent "MSGID_CATCHFISH_JOIN_ROOM_REQ", { iRoomTypeId = 640003 })

-- Room 640003 prices its levels by the fixed table of advanced rooms.
local prices = {}
for level = 1, 10 do
  prices[level] = text "Seat0/Price/Value"
  tap "Seat0/Stronger"
  wait(0.1)
end
expect(prices, { "10,000", "12,000", "13,000", "14,000", "15,000", "16,000", "17,000", "18,000", "19,000", "20,000" })

steps.lock_and_skills(steps.EAGLE, steps.DOVE)
steps.tide_holds_fire "CatchBirdWindow/Migration"

-- A boss that flies its curve off the sky takes its storm with it.
sandbox.catchbird_spawn { id = steps.DRAGON, from = { 200, 380 }, via = { { 500, 600 }, { 900, 150 } },
                          to = { 1500, 380 }, speed = 900 }
wait_for "Sky/Storm"
wait_for "Fishes/SkyDragon_*"
wait_for_gone("Fishes/SkyDragon_*", 20)
wait_for_gone("Sky/Storm", 3)

-- An own catch of a hundred times the shot while the flock migrates: its windfall waits for the migration's
-- banner, then has its own time.
local price = tonumber((text "Seat0/Price/Value"):gsub(",", ""), 10)
local _, eagle = steps.place(steps.EAGLE, 900, 420)
sandbox.catchbird_event { name = "tide" }
wait_for "CatchBirdWindow/Migration"
sandbox.catchbird_catch { gids = { eagle }, chips = 150 * price }
wait(0.5)
expect(shown "CatchBirdWindow/Windfall", false)
wait_for("CatchBirdWindow/Windfall", 5)
expect(shown "CatchBirdWindow/Migration", false)
wait(1)
shot "catchbird/windfall-after-migration"
