-- A catch told twice pays once, at each of the six tables: with every message of the server sent twice, a
-- catch and, where a buff's catch is held through its show, that catch too; then a copy that comes long after
-- the fish has gone. The seat ends with the server's chips each time.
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
end

preferences { CatchFishDesc = 1 }
sign_in_as_guest()
tables.play_each(tables.all, told_twice)
