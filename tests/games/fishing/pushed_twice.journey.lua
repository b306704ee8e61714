-- Each fishing table with a server that sends each of its own messages twice (a catch, a neighbour's shot, the
-- sea's changes): catches told twice pay once, and the seat ends on the server's chips.
local TABLES = {
  { steps = "games.fishing.catchfish.steps", mode = "CatchFish", window = "CatchFish", cannon = "CatchFishCannon",
    control = "catchfish", small = "CLOWNFISH", help = "CatchFishDesc" },
  { steps = "games.fishing.seaking.steps", mode = "SeaKing", window = "SeaKingWindow", cannon = "SeaKingCannon",
    control = "seaking", small = "CLOWNFISH" },
  { steps = "games.fishing.jinchan.steps", mode = "JinChan", window = "JinChanWindow", cannon = "JinChanCannon",
    control = "jinchan", small = "GOLDFISH" },
  { steps = "games.fishing.newjinchan.steps", mode = "NewJinChan", window = "NewJinChanWindow",
    cannon = "NewJinChanCannon", control = "newjinchan", small = "MOONLET" },
  { steps = "games.fishing.catchbird.steps", mode = "CatchBird", window = "CatchBirdWindow", cannon = "CatchBirdCannon",
    control = "catchbird", small = "SPARROW" },
  { steps = "games.fishing.bncf.steps", mode = "Bncf", window = "BncfWindow", cannon = "BncfCannon", control = "bncf",
    small = "SPARROW" },
}

preferences { CatchFishDesc = 1 }
sign_in_as_guest()
for _, at in ipairs(TABLES) do
  local steps = require(at.steps)
  sandbox[at.control] { calm = true, luck = 10000 }
  enter_game(at.mode)
  wait_for(at.window .. "/Seat0/" .. at.cannon)
  wait(1)
  push_twice(at.mode)
  for _ = 1, 3 do
    local fish = steps.place(steps[at.small], 640, 400)
    steps.shoot(640, 400)
    wait_for_gone(fish, 6)
  end
  wait(3)
  steps.expect_chips_of_the_sandbox()
  answer_normally()
  sandbox[at.control] { luck = 0 }
  tap(at.window .. "/Back")
  wait_for_lobby()
end
