-- Every fishing table told what cannot be, each time followed by the server's real message: a neighbour at a seat
-- that the table has not, a fish of a kind that no table holds, a shot of a cannon that no table holds or with a
-- heading that is no number, and a catch that pays less than nothing. Each is refused whole, with a log line, and
-- nothing of it shows; the real one, of the same player, fish or bullet, is the one that shows. The player's own
-- record at a seat that the table has not, and a catch of the player's own that pays less than nothing, come with
-- nothing after them. After each the table is playable within a few seconds, on the server's chips.
local tables = require "games.fishing.tables"

local NEIGHBOUR, NAME, GID, BULLET = 71101, "Real Neighbour", 880001, 990001
local SPAWN, SHOT = "MSGID_CATCHFISH_SPAWN_FISH_RES", "MSGID_CATCHFISH_PLAYER_FIRE_RES"
local CATCH, SITS = "MSGID_CATCHFISH_DELETE_FISH_RES", "MSGID_CATCHFISH_UPDATE_PLAYER_RES"

local function spawn(kind, gid)
  return { type = 0, info = "", listFishes = { {
    iFishID = kind, iFishGID = gid, movePoints = { { x = 640, y = 400 }, { x = 1500, y = 400 } }, pointCount = 2,
    fishType = 1, spawnTime = 0, tag = 0, pathType = 0, delayTime = 0, moveSpeed = 4, elapsed = 0, playSpeed = 1 } } }
end

local function shot(weapon, angle, bullet)
  return { ret = 10000, weaponID = weapon, bulletGID = bullet, lockFishID = -1, angle = angle, playerID = NEIGHBOUR,
           spawnTicks = 0, bulletCost = 4000000 }
end

local function catch(gid, chips)
  return { iPlayerID = NEIGHBOUR, tag = 0, listCatch = { { fishGID = gid, getChip = chips } } }
end

-- The neighbour's: the player does not fire, and the house players of a calm table do not either.
local function bullets() return #find_all "Bullets/Bullets_*" end

-- In their order at each table: what cannot be, what is left as it was after it, and the server's real message and
-- what it shows. The neighbour who sits down in the first stays for the others.
local CASES = {
  { name = "a seat that the table has not",
    wrong = function(at) return SITS, { iAddPlayer = 1, stPlayer = { iPlayerID = NEIGHBOUR, szUserHead = "2", iSeat = 9,
                                          szNickName = NAME, stChips = { iLongValue = 5000000 } } } end,
    unchanged = function() return not shown("=" .. NAME) end,
    real = function(at) return SITS, { iAddPlayer = 1, stPlayer = { iPlayerID = NEIGHBOUR, szUserHead = "2", iSeat = 1,
                                         szNickName = NAME, stChips = { iLongValue = 5000000 } } } end,
    shows = function(at) return shown(at.game.window .. "/Seat*/Player/Name/=" .. NAME) end },
  { name = "a fish of a kind that no table holds",
    wrong = function() return SPAWN, spawn(999, GID) end,
    unchanged = function() return #find_all("Fishes/*_" .. GID) == 0 end,
    real = function(at) return SPAWN, spawn(at.small, GID) end,
    shows = function() return shown("Fishes/*_" .. GID .. "/Body") end },
  { name = "a shot of a cannon that no table holds",
    wrong = function() return SHOT, shot(99, 1.2, BULLET) end,
    unchanged = function(_, flying) return bullets() <= flying end,
    real = function() return SHOT, shot(1, 1.2, BULLET) end,
    shows = function(_, flying) return bullets() > flying end },
  { name = "a shot whose heading is no number",
    wrong = function() return SHOT, shot(1, 1e30, BULLET + 1) end,
    unchanged = function(_, flying) return bullets() <= flying end,
    real = function() return SHOT, shot(1, 1.9, BULLET + 1) end,
    shows = function(_, flying) return bullets() > flying end },
  { name = "a catch that pays less than nothing",
    wrong = function() return CATCH, catch(GID, -3000) end,
    unchanged = function() return shown("Fishes/*_" .. GID .. "/Body") end,
    real = function() return CATCH, catch(GID, 3000) end,
    shows = function() return #find_all("Fishes/*_" .. GID) == 0 end },
  -- With nothing after them: the player's own record at a seat that the table has not, and a catch of the
  -- player's own that pays less than nothing.
  { name = "the player at a seat that the table has not, and nothing after it",
    wrong = function(_, me) return SITS, { iAddPlayer = 1, stPlayer = { iPlayerID = me.id, szUserHead = "2", iSeat = 9,
                                             szNickName = me.name, stChips = { iLongValue = 1 } } } end,
    unchanged = function(at) return shown(at.game.window .. "/Seat0/" .. at.game.cannon) end },
  { name = "a catch of the player's own that pays less than nothing, and nothing after it",
    wrong = function(at, me)
      local _, gid = at.steps.place(at.small, 900, 300)
      return CATCH, { iPlayerID = me.id, tag = 0, listCatch = { { fishGID = gid, getChip = -5000 } } }
    end,
    unchanged = function(at) return text(at.game.window .. "/Seat0/Player/Chips") == tostring(sandbox.account {}.chips) end },
}

preferences { CatchFishDesc = 1 }
sign_in_as_guest()
tables.play_each(tables.all, function(at)
  local mode = at.game.mode
  local me = sandbox.account {}
  for _, case in ipairs(CASES) do
    local what = ("%s, %s"):format(mode, case.name)
    local refusals, flying = #logged "the message is refused", bullets()
    push(mode, case.wrong(at, me))
    wait_until(function() return #logged "the message is refused" > refusals end, what .. ": its refusal", 3)
    for _ = 1, 10 do
      assert(case.unchanged(at, flying), what .. " shows")
      frames(3)
    end
    at.steps.expect_way_on(what)
    -- The way on's own shot has landed by now.
    flying = bullets()
    if case.real then
      push(mode, case.real(at))
      wait_until(function() return case.shows(at, flying) end, what .. ": the server's real message", 5)
    end
  end
  push(mode, SITS, { iAddPlayer = 0, stPlayer = { iPlayerID = NEIGHBOUR, iSeat = 1 } })
  wait_for_gone(at.game.window .. "/Seat*/Player/Name/=" .. NAME)
  at.steps.expect_chips_of_the_sandbox()
end)
