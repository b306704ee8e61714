-- A catch told twice pays once, at each of the six tables: with every message of the server sent twice, a
-- catch and, where a buff's catch is held through its show, that catch too; then a copy that comes long after
-- the fish has gone, and its spawn told again, which brings it back to no sea. The seat ends with the server's
-- chips each time.
local HELD_TAG = 3

local tables = require "games.fishing.tables"

local function told_twice(at)
  local steps, control, mode = at.steps, at.game.control, at.game.mode
  push_twice(mode)
  local fish, gid = steps.place(at.small, 500, 400)
  sandbox[control .. "_catch"] { gids = { gid }, chips = 6500 }
  wait_for_gone(fish, 6)
  wait(1.5)
  steps.expect_chips_of_the_sandbox()
  if at.held then
    local _, one = steps.place(at.big, 560, 330)
    local _, two = steps.place(at.small, 640, 260)
    sandbox[control .. "_catch"] { tag = HELD_TAG, gids = { one, two }, chips = 200000 }
    wait(5)
    steps.expect_chips_of_the_sandbox()
  end
  answer_normally()
  -- Told again long after, by a server that the sandbox does not pay.
  push(mode, "MSGID_CATCHFISH_DELETE_FISH_RES",
       { iPlayerID = sandbox.account {}.id, tag = 0, listCatch = { { fishGID = gid, getChip = 6500 } } })
  wait(1.5)
  steps.expect_chips_of_the_sandbox()
  -- Its spawn told again late: the fish caught does not come back.
  push(mode, "MSGID_CATCHFISH_SPAWN_FISH_RES", { type = 0, info = "", listFishes = { {
    iFishID = at.small, iFishGID = gid, movePoints = { { x = 500, y = 400 }, { x = 1500, y = 400 } }, pointCount = 2,
    fishType = 1, spawnTime = 0, tag = 0, pathType = 0, delayTime = 0, moveSpeed = 4, elapsed = 0, playSpeed = 1 } } })
  wait(1)
  expect(count(fish), 0, mode .. ": the fish caught, spawned again")
end

preferences { CatchFishDesc = 1 }
sign_in_as_guest()
tables.play_each(tables.all, told_twice)
