-- A catch told twice pays once, at each of the six tables: a copy that comes at once, while the fish dies, and
-- one that comes after it has gone; and, where a buff's catch is held through its show, a copy of that catch
-- too. The seat ends with the server's chips each time.
local HELD_TAG = 3

local tables = require "games.fishing.tables"

local function told_twice(at)
  local steps, control = at.steps, at.game.control
  local me = sandbox.account {}.id
  -- The server's catch, and a copy of it that the sandbox does not pay.
  local function catch(gids, chips, tag)
    sandbox[control .. "_catch"] { tag = tag or 0, gids = gids, chips = chips }
    local list = {}
    for _, gid in ipairs(gids) do list[#list + 1] = { fishGID = gid, getChip = chips } end
    local copy = { iPlayerID = me, tag = tag or 0, listCatch = list }
    return function() push(at.game.mode, "MSGID_CATCHFISH_DELETE_FISH_RES", copy) end
  end

  local fish, gid = steps.place(at.small, 500, 400)
  local again = catch({ gid }, 6500)
  frames(2)
  again()
  wait_for_gone(fish, 6)
  wait(1.5)
  steps.expect_chips_of_the_sandbox()
  again()
  wait(1.5)
  steps.expect_chips_of_the_sandbox()
  if not at.held then return end
  local _, one = steps.place(at.big, 560, 330)
  local _, two = steps.place(at.small, 640, 260)
  again = catch({ one, two }, 200000, HELD_TAG)
  frames(2)
  again()
  wait(5)
  steps.expect_chips_of_the_sandbox()
end

preferences { CatchFishDesc = 1 }
sign_in_as_guest()
tables.play_each(tables.all, told_twice)
