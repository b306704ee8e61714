-- From the lobby's tile through the lagoon: a shot from the bottom left whose reply sets the chips, the
-- levels round, the lock by itself, by a touch and off with its line of dots and bullets that aim ahead,
-- auto-fire and its mark, the rush, a catch of each kind with its egg and coins, the burst of five to twenty
-- times and the calm of special type 7, the rainbow of a hundred times, the nine buffs held and paid, a boss
-- and a tide that sweep a new sea in, the guide's four pages, and the way back.
local steps = require "games.fishing.newjinchan.steps"
local FIRE, LOCK, SKILL = steps.FIRE, "MSGID_CATCHFISH_LOCK_FISH_REQ", "MSGID_CATCHFISH_USE_SKILL_REQ"

sign_in_as_guest()
steps.sit_at(0)
expect(wait_for_sent "MSGID_CATCHFISH_JOIN_ROOM_REQ", { iRoomTypeId = 690001 })
expect(text "Seat0/Price/Value", "100")
steps.expect_chips_of_the_sandbox()
shot "newjinchan/seated"

-- A shot says that it did not come by itself; the fire reply sets the chips.
local koi, koi_gid = steps.place(steps.POND_KOI, 667, 420)
steps.shoot(667, 420)
expect(wait_for_sent(FIRE), { weaponID = 0, lockFishID = -1, autoFire = -1 })
wait_for_gone "Bullets/Bullets_*"
steps.expect_chips_of_the_sandbox()

-- A press below the cannon's heading fires nothing.
local before = #sent(FIRE)
steps.shoot(40, 40)
wait(0.5)
expect(#sent(FIRE), before)

steps.levels_go_round("100", "1,000")

-- The lock takes the big fish by itself; a touch takes another; the dots lead from the cannon to it, and
-- its bullets fly to where it will be. Auto-fire marks the seat and every shot says so; the rush fires
-- faster; all off, the lock with a request for no fish.
local carp, carp_gid = steps.place(steps.MOON_CARP, 900, 480)
tap "Skills/Lock"
expect(wait_for_sent(LOCK), { fishGID = carp_gid })
wait_for "NewJinChanWindow/Aim0"
tap(koi .. "/Body")
expect(wait_for_sent(LOCK), { fishGID = koi_gid })
-- While the lock is on, a press on the open sea fires nothing; one on a fish fires at the lock.
local fired = #sent(FIRE)
tap_at(300, 250)
wait(0.3)
expect(#sent(FIRE), fired)
press(koi .. "/Body")
expect(wait_for_sent(FIRE), { lockFishID = koi_gid })
release()
expect(wait_for_sent(LOCK), { fishGID = koi_gid })
wait_until(function() return count "NewJinChanWindow/LockDots0/Dot" > 2 end, "the dots of the lock")
shot "newjinchan/lock"
tap "Skills/Auto"
expect(wait_for_sent(SKILL), { skillID = 1 })
wait_for "Seat0/AutoMark"
fired = #sent(FIRE)
wait_until(function() return #sent(FIRE) > fired + 1 end, "shots by themselves")
expect(sent(FIRE)[#sent(FIRE)], { autoFire = 1, lockFishID = koi_gid })
shot "newjinchan/auto-fire"
steps.faster_with "Skills/Rush"
tap "Skills/Auto"
wait_for_gone "Seat0/AutoMark"
tap "Skills/Lock"
expect(wait_for_sent(LOCK), { fishGID = -1 })
wait_for_gone "NewJinChanWindow/Aim0"
wait_for_gone("Bullets/Bullets_*", 25)
sandbox.newjinchan_catch { gids = { koi_gid, carp_gid }, chips = 0 }
wait_for_gone(koi)
steps.expect_chips_of_the_sandbox()

-- A catch of each kind: its egg flies to the seat and its coins jump over it.
steps.catch_each({ { steps.MOONLET, "small" }, { steps.MOON_CARP, "big" }, { steps.GOLDEN_CARP, "special" } }, 0.5)
sandbox.newjinchan { luck = 0 }

-- Five to twenty times bursts and shakes, unless the catch is of special type 7; a hundred times brings the
-- rainbow and the great prompt.
local function catch(kind, chips, special, name)
  local path, gid = steps.place(kind, 640, 420)
  sandbox.newjinchan_catch { gids = { gid }, chips = chips, specialType = special }
  wait_for_gone(path, 6)
  wait(0.1)
  shot("newjinchan/" .. name)
  wait(1.5)
  steps.expect_chips_of_the_sandbox()
end
catch(steps.POND_KOI, 1000, 0, "burst")
expect(count "NJMultiple*", 1)
wait_for_gone "NJMultiple*"
catch(steps.POND_KOI, 1000, 7, "calm")
expect(count "NJMultiple*", 0)
catch(steps.MOON_CARP, 12000, 0, "rainbow")
expect(count "NewJinChanWindow/Rainbow", 1)
wait_for_gone("NewJinChanWindow/Rainbow", 6)

-- The buffs: the buff fish is caught, then its buff's catch is held through its tip, and then paid.
sandbox.newjinchan { luck = 10000 }
steps.buffs_held(9, steps.MOON_CARP, { steps.MOONLET, steps.GLOWFIN }, { { 560, 330 }, { 430, 420 }, { 700, 250 } })
sandbox.newjinchan { luck = 0 }
wait(3)

-- A boss sweeps a new sea in behind the wave, and pays when caught; when it has gone, the sea changes again;
-- a tide has its banner, holds fire and brings another.
local function sea() return in_client "return Hall.NewJinChanBG.Ins().bgIndex" end
local before = sea()
local toad_gid = sandbox.newjinchan_spawn { id = steps.GOLDEN_TOAD, from = { 300, 380 }, via = { { 500, 450 }, { 800, 300 } },
                                            to = { 1500, 380 }, speed = 12 }
wait_for "Fishes/GoldenToad_*"
-- The new sea has slid in, and the wave has gone by.
wait(1.8 + 4)
expect(sea() ~= before, true)
shot "newjinchan/boss"
sandbox.newjinchan_catch { gids = { toad_gid }, chips = 30000 }
wait_for_gone("Fishes/GoldenToad_*", 6)
wait(1.8 + 3.4)
steps.expect_chips_of_the_sandbox()
before = sea()
steps.tide_holds_fire "NewJinChanWindow/SpecialFish"
expect(sea() ~= before, true)

-- The guide: the ordinary fish, the bosses, the buffs and the skills, each shown once, whichever tab comes
-- again.
tap "NewJinChanWindow/Arrow"
wait_for "NewJinChanWindow/SettingPanel"
tap "NewJinChanWindow/Help"
wait_for "NewJinChanHelp/NormalPage"
wait(0.4)
shot "newjinchan/help-normal"
for _, page in ipairs { "Bosses", "Special", "Skills", "Bosses" } do
  tap("NewJinChanHelp/Tabs/" .. page)
  wait_for("NewJinChanHelp/" .. page .. "Page")
  wait(0.4)
  shot("newjinchan/help-" .. page:lower())
end
expect(count "NewJinChanHelp/BossesPage/Fish", 3)
tap "NewJinChanHelp/Close"
wait_for_gone "NewJinChanHelp"

-- The sound switch shows the settings, and turns music and sound off and on together.
tap "NewJinChanWindow/Sound"
expect(in_client "return Hall.AGameSettings.Instance.bMusic or Hall.AGameSettings.Instance.bSound", false)
tap "NewJinChanWindow/Sound"
expect(in_client "return Hall.AGameSettings.Instance.bMusic and Hall.AGameSettings.Instance.bSound", true)
tap "NewJinChanWindow/Arrow"
wait_for_gone "NewJinChanWindow/SettingPanel"

wait_for_gone("Bullets/Bullets_*", 25)
tap "NewJinChanWindow/Back"
expect(wait_for_sent(steps.QUIT), { iPlayerID = sandbox.account {}.id })
wait_for_lobby()
