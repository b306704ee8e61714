-- Joining a sea under way with a boss in it, a cut connection, a kick to the lobby, other screens, and the
-- background: a return there after more than a second presses the return button.
local steps = require "games.fishing.jinchan.steps"
local JOIN = "MSGID_CATCHFISH_JOIN_ROOM_REQ"

sandbox.jinchan { calm = true, luck = 0 }
steps.sit_down()
steps.boss(steps.DRAGON, 420)
steps.place(steps.KOI, 900, 500)
wait_for "Fishes/FortuneDragon_*"

-- The snapshot brings the boss back, with its hall, and no fish twice.
local joins = #sent(JOIN)
cut "JinChan"
wait_until(function() return #sent(JOIN) > joins end, "a second join", 15)
wait(1)
expect(count "Fishes/FortuneDragon_*", 1)
local seen = {}
for _, fish in ipairs(find_all "Fishes/*_*") do
  assert(not seen[fish.name], "the fish " .. fish.name .. " swims twice")
  seen[fish.name] = true
end
wait_for "Sea/GoldenHall"
steps.expect_chips_of_the_sandbox()
shot "jinchan/rejoined-with-boss"

-- At 4:3 and at 20:9 a tap on a fish still hits it.
sandbox.jinchan { luck = 10000 }
for _, size in ipairs { { 1024, 768 }, { 1600, 720 } } do
  screen(size[1], size[2])
  wait(0.5)
  local fish = steps.place(steps.PUFFER, 400, 260)
  tap(fish .. "/Body")
  wait_for_gone(fish)
  wait(0.3)
  shot(("jinchan/screen-%dx%d"):format(size[1], size[2]))
  wait(1)
  steps.expect_chips_of_the_sandbox()
end
screen(1334, 750)
sandbox.jinchan { luck = 0 }

-- The background: back after more than a second, the return button is pressed, and the quit reply leaves.
local quits = #sent(steps.QUIT)
background(2)
wait_until(function() return #sent(steps.QUIT) > quits end, "the quit request")
wait_for_lobby()

-- A kick to the lobby leaves too.
enter_game "JinChan"
wait_for "JinChanWindow/Seat0/JinChanCannon"
push("JinChan", "MSGID_KICKOUTPLAYER_TO_LOBBY")
wait_for_lobby()
