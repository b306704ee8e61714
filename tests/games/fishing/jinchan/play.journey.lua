-- From the lobby's tile through the game: shots at a locked fish fly as bullets, the four buffs, a boss that
-- comes at once with its scenery, the help's three pages, and a return that leaves with bullets in flight.
local steps = require "games.fishing.jinchan.steps"
local place, FIRE = steps.place, steps.FIRE

sign_in_as_guest()
sandbox.jinchan { calm = true, luck = 0 }
local opening = sandbox.account {}.chips
enter_game "JinChan"
expect(wait_for_sent "MSGID_CATCHFISH_JOIN_ROOM_REQ", { iRoomTypeId = 100012 })
wait_for "JinChanWindow/Seat0/JinChanCannon"
wait(0.5)
expect(text "Seat0/Price/Value", "0.1")
shot "jinchan/seated"

-- With the lock on, a press anywhere fires at the locked fish, and the shot flies.
local grouper, gid = place(steps.GROUPER, 760, 470)
tap "Skills/Lock"
wait_for "JinChanWindow/Aim0"
press_at(300, 600)
expect(wait_for_sent(FIRE), { weaponID = 0, lockFishID = gid })
release()
wait_for "Bullets/Bullets_*"
frames(8)
shot "jinchan/locked-shot"
wait_for_gone "Bullets/Bullets_*"
wait(0.5)
expect(sandbox.account {}.chips, opening - #sent(FIRE) * 100)
steps.expect_chips_of_the_sandbox()
tap "Skills/Lock"
wait_for_gone "JinChanWindow/Aim0"

-- The buffs: the buff fish is caught, then its buff's catch is held through its show, and then paid.
sandbox.jinchan { luck = 10000 }
for tag = 1, 4 do
  local around = { place(steps.GOLDFISH, 500, 300), (place(steps.GOLDFISH, 640, 260)) }
  local buff_fish = place(steps.PUFFER, 560, 330, tag)
  steps.shoot(560, 330)
  wait_for("SKBuff" .. tag)
  wait(0.4)
  shot("jinchan/buff-" .. tag)
  wait_for_gone(buff_fish)
  for _, fish in ipairs(around) do wait_for_gone(fish, 8) end
  wait(1.5)
  steps.expect_chips_of_the_sandbox()
end
sandbox.jinchan { luck = 0 }
wait_for_gone(grouper, 40)

-- A boss comes at once, with its tip and its hall.
steps.boss(steps.TOAD, 420)
wait_for("Fishes/GoldenToad_*", 1)
wait_for "JinChanWindow/25"
wait_for "Sea/GoldenHall"
wait(0.5)
shot "jinchan/boss"

-- The help: the ordinary fish, the bosses and the buffs.
tap "JinChanWindow/Help"
wait_for "JinChanHelp/NormalPage"
wait(0.4)
shot "jinchan/help-normal"
for _, page in ipairs { "Bosses", "Special" } do
  tap("JinChanHelp/Tabs/" .. page)
  wait_for("JinChanHelp/" .. page .. "Page")
  wait(0.4)
  shot("jinchan/help-" .. page:lower())
end
expect(count "JinChanHelp/Tabs/Skills", 0)
tap "JinChanHelp/Close"
wait_for_gone "JinChanHelp"

-- Return leaves at once, whatever is still in flight.
tap_at(667, 600)
wait_for "Bullets/Bullets_*"
tap "JinChanWindow/Back"
expect(wait_for_sent(steps.QUIT), { iPlayerID = sandbox.account {}.id })
wait_for_lobby()
