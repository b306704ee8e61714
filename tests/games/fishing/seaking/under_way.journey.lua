-- Joining a sea under way, with a boss in it and during a tide; a cut connection brings the same sea back
-- once; other screens aim true; and the background takes the player to the lobby without asking the table.
local steps = require "games.fishing.seaking.steps"
local JOIN = "MSGID_CATCHFISH_JOIN_ROOM_REQ"

local function rejoin()
  local joins = #sent(JOIN)
  cut "SeaKing"
  wait_until(function() return #sent(JOIN) > joins end, "a second join", 15)
  wait(1)
end

local function expect_one_sea()
  local seen = {}
  for _, fish in ipairs(find_all "Fishes/*_*") do
    assert(not seen[fish.name], "the fish " .. fish.name .. " swims twice")
    seen[fish.name] = true
  end
end

sandbox.seaking { calm = true, luck = 0 }
steps.sit_down()
sandbox.seaking_spawn { id = steps.KING_CRAB, from = { -200, 380 }, via = { { 500, 700 }, { 800, 100 } },
                        to = { 1600, 380 }, speed = 30 }
steps.place(steps.GROUPER, 900, 500)
wait_for("Fishes/KingCrab_*", 20)

-- The snapshot brings the boss back at once, with its scenery.
rejoin()
expect(count "Fishes/KingCrab_*", 1)
expect_one_sea()
wait_for "Sea/CrabCave"
steps.expect_chips_of_the_sandbox()
shot "seaking/rejoined-with-boss"

-- At 4:3 and at 20:9 a tap on a fish still hits it.
sandbox.seaking { luck = 10000 }
for _, size in ipairs { { 1024, 768 }, { 1600, 720 } } do
  screen(size[1], size[2])
  wait(0.5)
  local fish = steps.place(steps.PUFFER, 400, 260)
  tap(fish .. "/Body")
  wait_for("Catches/=800")
  wait(0.2)
  shot(("seaking/screen-%dx%d"):format(size[1], size[2]))
  wait_for_gone(fish)
  wait(1)
  steps.expect_chips_of_the_sandbox()
end

-- A big fish has its big tip at the seat; the boss, struck by the lock, its mega-win.
local grouper = steps.place(steps.GROUPER, 400, 260)
steps.shoot(400, 260)
wait_for "SeaKingWindow/Seat0/BigTips/Plate"
-- A big tip and the mega-win show their figures with two decimals, the mega-win the boss's big tip's figure.
wait_for_text("SeaKingWindow/Seat0/BigTips/Prize", "1000.00")
wait(0.3)
shot "seaking/big-tip"
wait_for_gone(grouper)
tap "Skills/Lock"
tap "Skills/Auto"
wait_for("SKMegaWin", 20)
wait(1)
shot "seaking/mega-win"
tap "Skills/Auto"
wait(2.2)
local mega = text "SKMegaWin/Prize"
assert(mega:match "^%d+%.%d%d$" and mega ~= "0.00", "the mega-win shows " .. mega)
local tip_figures = {}
for _, prize in ipairs(find_all "SeaKingWindow/Seat0/BigTips/Prize") do tip_figures[text(prize)] = true end
assert(tip_figures[mega], "the mega-win's " .. mega .. " is the figure of no big tip")
hold("Skills/Lock", 1.2)
wait_for_gone("SKMegaWin", 8)
wait(1)
steps.expect_chips_of_the_sandbox()
sandbox.seaking { luck = 0 }

-- During a tide.
sandbox.seaking_event { name = "tide" }
wait(1)
rejoin()
expect_one_sea()
steps.expect_chips_of_the_sandbox()
shot "seaking/rejoined-in-tide"

-- Sent to the background, the player is back in the lobby without asking the table.
local quits = #sent "MSGID_CATCHFISH_QUIT_ROOM_REQ"
background(2)
wait_for_lobby()
expect(#sent "MSGID_CATCHFISH_QUIT_ROOM_REQ", quits)
