-- Locks, auto-fire, the levels of room 400004, a stage boss's entrance and its leaving, a tide, the help and
-- the settings, and the ways out.
local steps = require "games.fishing.seaking.steps"
local place, shoot, FIRE = steps.place, steps.shoot, steps.FIRE
local CANNOT_LEAVE = "Switch auto-fire off and let your shots land before you leave."

sign_in_as_guest()
sandbox.seaking { calm = true, luck = 0 }
enter_game("SeaKing_2", 400004)
wait_for "SeaKingWindow/Seat0/SeaKingCannon"
wait(0.5)

-- Room 400004 prices its levels by the fixed table, and skips none of them.
local prices = {}
for level = 1, 10 do
  prices[level] = text "Seat0/Price/Value"
  tap "Seat0/Stronger"
  wait(0.1)
end
expect(prices[1], "10,000")
expect(prices[2], "12,000")
expect(text "Seat0/Price/Value", prices[1])
tap "Seat0/Weaker"
wait_for_text("Seat0/Price/Value", "20,000")
tap "Seat0/Stronger"

-- The lock picks the shark and strikes it with a line: the request carries it, and no bullet flies.
local _, shark = place(steps.SHARK, 800, 450)
tap "Skills/Lock"
expect(wait_for_sent "MSGID_CATCHFISH_LOCK_FISH_REQ", { fishGID = shark })
-- With the lock chosen, a press on the open sea shoots nothing.
local before = #sent(FIRE)
tap_at(300, 600)
wait(0.3)
expect(#sent(FIRE), before)
tap "Skills/Auto"
wait(1)
expect(sent(FIRE)[#sent(FIRE)], { lockFishID = shark })
expect(count "Bullets/Bullets_*", 0)
wait_for "SeaKingWindow/LockLine0"
shot "seaking/lock-line"

-- Faster once the server grants it.
local function shots_in(seconds)
  local before = #sent(FIRE)
  wait(seconds)
  return #sent(FIRE) - before
end
local usual = shots_in(1.5)
tap "Skills/Rapid"
wait_for "Skills/Rapid/On"
assert(shots_in(1.5) >= usual + 3, "rapid fire is no faster")

-- Auto-fire keeps the player at the table.
tap "SeaKingWindow/Back"
steps.wait_for_toast(CANNOT_LEAVE)
tap "Skills/Auto"
tap "Skills/Rapid"
hold("Skills/Lock", 1.2)
expect(sent "MSGID_CATCHFISH_LOCK_FISH_REQ"[#sent "MSGID_CATCHFISH_LOCK_FISH_REQ"], { fishGID = -1 })

-- A stage boss: its scenery at 3 s, its tip at 10 s, and the boss itself at 15 s.
sandbox.seaking_spawn { id = steps.KING_CRAB, from = { -200, 380 }, via = { { 400, 600 }, { 900, 150 } },
                          to = { 1500, 380 }, speed = 140 }
wait(3.2)
wait_for "Sea/CrabCave"
wait(7)
wait_for "SeaKingWindow/28"
shot "seaking/boss-tip"
wait_for("Fishes/KingCrab_*", 6)
wait(3)
shot "seaking/boss"
wait_for("SeaKingWindow/BossGone", 40)
shot "seaking/boss-gone"

-- A tide: no shots for 5 s.
sandbox.seaking_event { name = "tide" }
wait_for "SKSeaTurns"
tap_at(600, 500)
wait(0.3)
steps.wait_for_toast "Hold your fire for a moment!"
shot "seaking/tide"
wait(5)
before = #sent(FIRE)
shoot(600, 500)
assert(#sent(FIRE) > before, "firing is back")

-- Help on all four pages, and the settings.
tap "SeaKingWindow/Help"
for _, page in ipairs { "Normal", "Bosses", "Special", "Skills" } do
  tap("SeaKingHelp/Tabs/" .. page)
  wait(0.3)
  shot("seaking/help-" .. page:lower())
  if page == "Bosses" then
    for _, words in ipairs { "King Crab", "Sea Dragon", "Golden Dragon" } do wait_for_text("SeaKingHelp", words, 1) end
  end
end
tap "SeaKingHelp/Close"
tap "SeaKingWindow/Settings"
wait(0.5)
shot "seaking/settings"
