-- From the lobby through every part of the game, in a sea where only what the journey places swims.
local steps = require "games.fishing.catchfish.steps"
local place, shoot, FIRE = steps.place, steps.shoot, steps.FIRE
local CANNOT_LEAVE = "Switch auto-fire off and let your shots land before you leave."

sign_in_as_guest()
sandbox.catchfish { calm = true, luck = 0 }
local opening = sandbox.account {}.chips
enter_game "CatchFish"
expect(wait_for_sent "MSGID_CATCHFISH_JOIN_ROOM_REQ", { iRoomTypeId = 60001 })

-- The first visit opens the help on its skills.
wait_for "CatchFishHelp/SkillsPage/Entry#3"
shot "fishing/help-skills"
for _, page in ipairs { "Cannons", "Bonuses", "Fish" } do
  tap("CatchFishHelp/Tabs/" .. page)
  wait(0.3)
  shot("fishing/help-" .. page:lower())
end
wait_for "CatchFishHelp/FishPage/=x200-500"
tap "CatchFishHelp/Close"
wait(0.3)
expect(#sent(FIRE), 0)

-- A shot costs its price, and its bullet keeps the player from leaving.
sandbox.catchfish { luck = 0 }
local fish = place(steps.PUFFER, 400, 640)
tap_at(399, 600)
expect(wait_for_sent(FIRE), { weaponID = 0, lockFishID = -1 })
tap "CatchFish/Back"
steps.wait_for_toast(CANNOT_LEAVE)
wait_for_gone "Bullets/Bullets_*"
wait_for_text("Seat0/Player/Chips", tostring(opening - 100))

-- The weapons go round, and a catch pays the multiple of the price.
tap "Seat0/Weaker"
wait_for_text("Seat0/Price/Value", "1,000")
sandbox.catchfish { luck = 10000 }
shoot(399, 600)
wait_for "Catches/=9000"
wait(0.25)
shot "fishing/catch"
wait_for_gone(fish)
steps.expect_chips_of_the_sandbox()
tap "Seat0/Stronger"
wait_for_text("Seat0/Price/Value", "100")

-- Each buff fish takes others with it, or doubles the pay.
for tag, name in ipairs { "Whirlpool", "DoublePay", "Thunder", "DepthCharge" } do
  place(steps.CLOWNFISH, 620, 420)
  place(steps.CLOWNFISH, 170, 330)
  place(steps.CLOWNFISH, 400, 500, tag)
  wait_for "Signs/BuffSign"
  shoot(399, 600)
  wait_for(name)
  wait(0.4)
  shot("fishing/buff-" .. name:lower())
  if name == "DoublePay" then wait_for "Seat0/BuffTip/=9 s left" else wait_for "Seat0/Hits" end
  wait_for_gone "Signs/BuffSign"
  steps.expect_chips_of_the_sandbox()
end

-- The lock picks the shark by itself, and a touched fish instead; auto-fire follows it, and faster when rapid.
sandbox.catchfish { luck = 0 }
local _, shark = place(steps.SHARK, 800, 450)
local turtle_path, turtle = place(steps.TURTLE, 450, 330)
tap "Skills/Lock"
expect(wait_for_sent "MSGID_CATCHFISH_LOCK_FISH_REQ", { fishGID = shark })
wait_for "Reticle0"
tap "Skills/Auto"
local function shots_in(seconds)
  local before = #sent(FIRE)
  wait(seconds)
  return #sent(FIRE) - before
end
local usual = shots_in(1.5)
tap "Skills/Rapid"
wait_for "Skills/Rapid/On"
assert(usual >= 6 and shots_in(1.5) >= usual + 4, "rapid fire is no faster")
shot "fishing/locked"
tap(turtle_path)
wait(0.5)
expect(sent(FIRE)[#sent(FIRE)], { lockFishID = turtle })

-- No shots during the boss's warning; then the lock finds the boss.
sandbox.catchfish_event { name = "boss" }
wait_for "BossWarning/=x200"
expect(shots_in(1), 0)
shot "fishing/boss-warning"
tap "Skills/Auto"
wait_for "Fishes/Dragon_*"
wait(9)
tap "Skills/Auto"
wait(1)
shot "fishing/boss"
sandbox.catchfish { luck = 10000 }
wait_for "BossCaught"
tap "Skills/Auto"
wait(1.5)
shot "fishing/boss-caught"
-- Its roll ends on the figure of the boss's trophy tip, in the same form.
local trophies = {}
for _, prize in ipairs(find_all "Trophy*/Prize") do trophies[text(prize)] = true end
wait(1.6)
local caught = text "BossCaught/Prize"
assert(trophies[caught], "the boss's banner reads " .. caught .. ", no trophy tip does")
wait_for_gone "BossCaught"
hold("Skills/Lock", 1.2)
expect(shown "Skills/Lock/On", false)

-- A tide takes up the bullets that are still about.
sandbox.catchfish { luck = 0 }
sandbox.catchfish_event { name = "tide" }
wait(2)
shot "fishing/tide-warning"
wait_for_gone "TideWarning"
wait_for_gone "Bullets/Bullets_*"
steps.expect_chips_of_the_sandbox()

-- Auto-fire keeps the player at the table until the player switches it off at the table.
local quit = "MSGID_CATCHFISH_QUIT_ROOM_REQ"
place(steps.TURTLE, 400, 500)
tap "Skills/Auto"
wait(0.5)
tap "CatchFish/Back"
steps.wait_for_toast(CANNOT_LEAVE)
expect(#sent(quit), 0)
wait_until(function() return find("Skills/Auto").localScale[1] > 1.1 end, "the Auto button to call for a tap")
wait(1)
expect(find("Skills/Auto").localScale[1], 1)
tap "Skills/Auto"
wait_for_gone "Bullets/Bullets_*"
tap "CatchFish/Back"
expect(wait_for_sent(quit), { iPlayerID = sandbox.account {}.id })
wait_for_lobby()
