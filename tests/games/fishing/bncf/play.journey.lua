-- From the lobby's tile through the game: a shot that tells the server whether it came by itself, the marks of
-- auto-fire by the server's word, the levels round from 9 to 0, a catch of each kind, the nine buffs held
-- through their tips and paid, the banner of eighty times the shot, the three phoenixes that fly before they
-- pay, a boss whose sky comes after the flock's migration, the help's four pages, and the way back.
local steps = require "games.fishing.bncf.steps"
local place, FIRE = steps.place, steps.FIRE
local SKILL = "MSGID_CATCHFISH_USE_SKILL_REQ"

sign_in_as_guest()
sandbox.bncf { calm = true, luck = 0 }
enter_game "Bncf"
expect(wait_for_sent "MSGID_CATCHFISH_JOIN_ROOM_REQ", { iRoomTypeId = 670001 })
wait_for "BncfWindow/Seat0/BncfCannon"
wait(0.5)
expect(text "Seat0/Price/Value", "100")
shot "bncf/seated"

-- A shot says it did not come by itself, and the seat's mark stays off. The egret takes the shots that follow.
local egret, egret_gid = place(steps.EGRET, 667, 420)
tap_at(667, 420)
expect(wait_for_sent(FIRE), { weaponID = 0, lockFishID = -1, autoFire = -1 })
wait_for_gone "Bullets/Bullets_*"
expect(count "Seat0/AutoMark", 0)

-- Auto-fire is told to the server, which marks the seat; each shot says so, until it is off again.
tap "Skills/Auto"
expect(wait_for_sent(SKILL), { skillID = 1 })
wait_for "Seat0/AutoMark"
local fired = #sent(FIRE)
wait_until(function() return #sent(FIRE) > fired end, "a shot by itself")
expect(sent(FIRE)[#sent(FIRE)], { autoFire = 1 })
shot "bncf/auto-fire"
tap "Skills/Auto"
wait_until(function() return #sent(SKILL) >= 2 end, "the second skill request")
wait_for_gone "Seat0/AutoMark"
wait_for_gone "Bullets/Bullets_*"
sandbox.bncf_catch { gids = { egret_gid }, chips = 0 }
wait_for_gone(egret)

-- The levels go round: up from 9 is 0, down from 0 is 9.
steps.levels_go_round("100", "1,000")

-- A catch of each kind, each with its prompt, its burst and its egg; the firebird pays eighty times or more,
-- and its banner rolls the amount up.
steps.catch_each({ { steps.SPARROW, "small" }, { steps.SEA_EAGLE, "big" }, { steps.FIREBIRD, "special" } }, 0.8)

-- The buffs: the buff bird is caught, then its buff's catch is held through its tip, and then paid.
steps.buffs_held(9, steps.EGRET, { steps.SPARROW, steps.FINCH })
sandbox.bncf { luck = 0 }
wait(3)

-- The phoenixes fly over the table when they are caught, and pay out when they have flown.
sandbox.bncf { luck = 10000 }
for _, bird in ipairs { { steps.RED_FLAME, "RedFlamePhoenix" }, { steps.PHOENIX, "Phoenix" },
                        { steps.AUSPICIOUS, "AuspiciousPhoenix" } } do
  local path = place(bird[1], 640, 420)
  steps.shoot(640, 420)
  wait_for_gone(path, 6)
  wait_for("BncfWindow/" .. bird[2])
  wait(1)
  shot("bncf/phoenix-" .. bird[1])
  wait_for_gone("BncfWindow/" .. bird[2], 10)
  wait(1.5)
  steps.expect_chips_of_the_sandbox()
end
sandbox.bncf { luck = 0 }

-- A boss comes with its banner; its sky follows the flock's migration.
sandbox.bncf_event { name = "boss" }
wait_for "BncfWindow/Migration"
wait(2.2)
shot "bncf/boss-sky"
wait_for("Fishes/*_*", 10)

-- The help: the ordinary birds, the bosses, the buffs and the skills.
tap "BncfWindow/Help"
wait_for "BncfHelp/NormalPage"
wait(0.4)
shot "bncf/help-normal"
for _, page in ipairs { "Bosses", "Special", "Skills" } do
  tap("BncfHelp/Tabs/" .. page)
  wait_for("BncfHelp/" .. page .. "Page")
  wait(0.4)
  shot("bncf/help-" .. page:lower())
end
tap "BncfHelp/Close"
wait_for_gone "BncfHelp"

-- Return leaves once the player's shots have landed.
wait_for_gone("Bullets/Bullets_*", 25)
tap "BncfWindow/Back"
expect(wait_for_sent(steps.QUIT), { iPlayerID = sandbox.account {}.id })
wait_for_lobby()
