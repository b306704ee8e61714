-- From the lobby's tile through the game: a shot and its price, the levels round from 9 to 0, a catch of each
-- kind, the four buffs held through their tips and paid, a boss with its banner, its storm and the windfall of
-- its catch, the help's four pages and the settings, and the way back.
local steps = require "games.fishing.catchbird.steps"
local place, FIRE = steps.place, steps.FIRE

sign_in_as_guest()
sandbox.catchbird { calm = true, luck = 0 }
local opening = sandbox.account {}.chips
enter_game "CatchBird"
expect(wait_for_sent "MSGID_CATCHFISH_JOIN_ROOM_REQ", { iRoomTypeId = 640001 })
wait_for "CatchBirdWindow/Seat0/CatchBirdCannon"
wait(0.5)
expect(text "Seat0/Price/Value", "100")
shot "catchbird/seated"

-- A shot leaves the muzzle at once and bursts on the bird it meets, which flies on; the sandbox takes its
-- price.
local eagle, eagle_gid = place(steps.EAGLE, 667, 420)
tap_at(667, 420)
expect(wait_for_sent(FIRE), { weaponID = 0, lockFishID = -1 })
wait_for "Bullets/Bullets_*"
frames(6)
shot "catchbird/shot"
wait_for_gone "Bullets/Bullets_*"
wait(0.3)
expect(sandbox.account {}.chips, opening - 100)
steps.expect_chips_of_the_sandbox()

sandbox.catchbird_catch { gids = { eagle_gid }, chips = 0 }
wait_for_gone(eagle)

-- The levels go round: up from 9 is 0, down from 0 is 9.
steps.levels_go_round("100", "1,000")

-- A catch of each kind: the small bird's tip, the big bird's tip, the special bird's burst, each with its
-- prompt and its egg.
steps.catch_each({ { steps.SPARROW, "small" }, { steps.TOUCAN, "big" }, { steps.GOLDEN_EAGLE, "special" } }, 0.6)

-- The buffs: the buff bird is caught, then its buff's catch is held through its tip, and then paid.
steps.buffs_held(4, steps.DOVE, { steps.SPARROW, steps.OWL })

-- A boss flies in at once with its banner and its storm; its catch is a windfall.
local boss = steps.boss(steps.THUNDERBIRD, 420)
wait_for("Fishes/Thunderbird_*", 1)
wait_for "CatchBirdWindow/25"
wait_for "Sky/Storm"
wait(0.6)
shot "catchbird/boss"
sandbox.catchbird { luck = 100000 }
steps.shoot(640, 420)
wait_for_gone("Fishes/Thunderbird_" .. boss, 6)
wait_for "CatchBirdWindow/Windfall"
wait(1)
shot "catchbird/windfall"
-- The windfall and the boss's big tip read one amount alike.
expect(text "CatchBirdWindow/Seat0/BigTips/Prize", text "CatchBirdWindow/Windfall/Amount")
sandbox.catchbird { luck = 0 }
wait_for_gone("Sky/Storm", 4)
wait(2)
steps.expect_chips_of_the_sandbox()

-- The help: the ordinary birds, the bosses, the buffs and the skills.
tap "CatchBirdWindow/Help"
wait_for "CatchBirdHelp/NormalPage"
wait(0.4)
shot "catchbird/help-normal"
for _, page in ipairs { "Bosses", "Special", "Skills" } do
  tap("CatchBirdHelp/Tabs/" .. page)
  wait_for("CatchBirdHelp/" .. page .. "Page")
  wait(0.4)
  shot("catchbird/help-" .. page:lower())
end
tap "CatchBirdHelp/Close"
wait_for_gone "CatchBirdHelp"
tap "CatchBirdWindow/Settings"
wait_for "SystemSetting"
tap "SystemSetting/Close"
wait_for_gone "SystemSetting"

-- Return leaves once the player's shots have landed.
tap "CatchBirdWindow/Back"
expect(wait_for_sent(steps.QUIT), { iPlayerID = sandbox.account {}.id })
wait_for_lobby()
