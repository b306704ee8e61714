-- A table that comes back after a cut is the server's table, at each table of four or six seats. A fish
-- caught while the connection was down is gone from the sea, and the lock and auto-fire that were on it turn
-- to another, as they do from a fish that the server refuses to lock; a fish hurried by a tide at the cut
-- still swims; a buff's catch whose show was under way is not paid again when the show would have ended; and
-- a neighbour who leaves during his buff's show takes its figure with him, so that none comes to whoever sits
-- there next. At every table, a join answered with the player at a seat that the table has not is asked
-- again.
local LOCK, JOIN = "MSGID_CATCHFISH_LOCK_FISH_REQ", "MSGID_CATCHFISH_JOIN_ROOM_REQ"
local HELD_TAG = 3

local tables = require "games.fishing.tables"

local function rejoin(at, while_down, back)
  local joins = #sent(JOIN)
  cut(at.game.mode)
  if while_down then while_down() end
  wait_until(function() return #sent(JOIN) > joins end, "a second join", 15)
  wait(1)
  if back then back() end
  at.steps.expect_way_on(at.game.mode .. ": back after a cut")
end

-- The big fish is locked and fired at by itself; the server gives it to the player while the connection is
-- down. Back at the table, it is gone and no shot names it.
local function caught_during_cut(at)
  local steps, mode = at.steps, at.game.mode
  local FIRE = steps.FIRE
  local big, big_gid = steps.place(at.big, 800, 450)
  local _, other_gid = steps.place(at.small, 400, 500)
  tap "Skills/Lock"
  expect(wait_for_sent(LOCK), { fishGID = big_gid })
  tap "Skills/Auto"
  wait(1)
  expect(sent(FIRE)[#sent(FIRE)], { lockFishID = big_gid })
  rejoin(at, function() sandbox[at.game.control .. "_catch"] { gids = { big_gid }, chips = 30000 } end)
  expect(count(big), 0)
  expect(wait_for_sent(LOCK), { fishGID = other_gid })
  local since = #sent(FIRE)
  wait(2)
  local shots = sent(FIRE)
  assert(#shots > since, mode .. ": auto-fire stopped")
  for n = since + 1, #shots do
    assert(shots[n].lockFishID ~= big_gid, mode .. ": a shot at the fish caught during the cut")
  end
  expect(shots[#shots], { lockFishID = other_gid })
  tap "Skills/Auto"
  tap "Skills/Lock"
  expect(wait_for_sent(LOCK), { fishGID = -1 })
  wait_for_gone("Bullets/Bullets_*", 25)
  wait(1)
  steps.expect_chips_of_the_sandbox()
  sandbox[at.game.control .. "_catch"] { gids = { other_gid }, chips = 0 }
end

-- A fish that the server does not have: it answers the lock with none, and the lock turns to another.
local function lock_refused(at)
  local steps, mode = at.steps, at.game.mode
  local unknown = 990001
  -- The lock takes the second of the big fish first.
  local _, other_gid = steps.place(at.big, 400, 500)
  push(mode, "MSGID_CATCHFISH_SPAWN_FISH_RES", { type = 0, info = "", listFishes = { {
    iFishID = at.big, iFishGID = unknown, movePoints = { { x = 800, y = 450 }, { x = 1500, y = 450 } }, pointCount = 2,
    fishType = 1, spawnTime = 0, tag = 0, pathType = 0, delayTime = 0, moveSpeed = 4, elapsed = 0, playSpeed = 1 } } })
  wait_for("Fishes/*_" .. unknown .. "/Body")
  tap "Skills/Lock"
  expect(wait_for_sent(LOCK), { fishGID = unknown })
  expect(wait_for_sent(LOCK), { fishGID = other_gid })
  local since = #sent(steps.FIRE)
  tap "Skills/Auto"
  wait(1.5)
  local shots = sent(steps.FIRE)
  assert(#shots > since, mode .. ": auto-fire stopped")
  for n = since + 1, #shots do
    assert(shots[n].lockFishID ~= unknown, mode .. ": a shot at the fish that the server refused to lock")
  end
  tap "Skills/Auto"
  tap "Skills/Lock"
  expect(wait_for_sent(LOCK), { fishGID = -1 })
  wait_for_gone("Bullets/Bullets_*", 25)
  sandbox[at.game.control .. "_catch"] { gids = { other_gid }, chips = 0 }
  push(mode, "MSGID_CATCHFISH_DELETE_FISH_RES",
       { iPlayerID = 71000, tag = 0, listCatch = { { fishGID = unknown, getChip = 0 } } })
  wait(1)
end

-- During a tide's warning the sea's fish hurry away; a snapshot then names them too.
local function hurried_at_cut(at)
  local fish = at.steps.place(at.small, 300, 420)
  sandbox[at.game.control .. "_event"] { name = "tide" }
  wait(0.5)
  rejoin(at)
  expect(count(fish), 1)
  wait(6)
end

-- A buff's catch held through its show, and the cut in the middle of it: the seat shows the server's chips
-- after the rejoin and still after the show's time.
local function held_at_cut(at)
  local steps = at.steps
  local _, one = steps.place(at.big, 560, 330)
  local _, two = steps.place(at.small, 640, 260)
  sandbox[at.game.control .. "_catch"] { tag = HELD_TAG, gids = { one, two }, chips = 2000000 }
  wait(0.3)
  rejoin(at, nil, function()
    steps.expect_chips_of_the_sandbox()
    shot(at.game.control .. "/rejoined-in-show")
  end)
  wait(5)
  steps.expect_chips_of_the_sandbox()
end

-- A neighbour at seat 1 catches a fish and then with a buff, and leaves during their shows; another sits down
-- there at once. Nothing of the catches (tips, coins, prompts) shows at the seat of the next.
local function left_during_show(at)
  local steps, mode, window = at.steps, at.game.mode, at.game.window
  local function sit(id, name)
    push(mode, "MSGID_CATCHFISH_UPDATE_PLAYER_RES", { iAddPlayer = 1, stPlayer = { iPlayerID = id, szUserHead = "2",
      iSeat = 1, szNickName = name, stChips = { iLongValue = 5000000 } } })
    local shown = wait_for(window .. "/Seat*/Player/Name/=" .. name)
    while not shown.name:match "^Seat%d+$" do shown = shown.parent end
    return window .. "/" .. shown.name
  end
  local seat = sit(71001, "Leaving Neighbour")
  local number = tonumber(seat:match "Seat(%d+)$")
  local _, one = steps.place(at.big, 560, 330)
  local _, two = steps.place(at.big, 700, 330)
  push(mode, "MSGID_CATCHFISH_DELETE_FISH_RES",
       { iPlayerID = 71001, tag = 0, listCatch = { { fishGID = two, getChip = 4000000 } } })
  wait(0.3)
  push(mode, "MSGID_CATCHFISH_DELETE_FISH_RES",
       { iPlayerID = 71001, tag = HELD_TAG, listCatch = { { fishGID = one, getChip = 900000 } } })
  wait(0.5)
  push(mode, "MSGID_CATCHFISH_UPDATE_PLAYER_RES", { iAddPlayer = 0, stPlayer = { iPlayerID = 71001, iSeat = 1 } })
  wait_for_gone(seat .. "/Player/Name/=Leaving Neighbour")
  expect(sit(71002, "Next Neighbour"), seat)
  for _ = 1, 5 * 20 do
    for _, part in ipairs(steps.catch_parts()) do
      -- A seat's row of jumping coins is there while none jumps; a coin on it is what shows.
      local row = part.what:match "^Seat%d+/Coins$"
      if part.seat == number and (not row or #find_all(seat .. "/Coins/*") > 0) then
        error(("%s: %s shows at the seat of the next player"):format(mode, part.what), 0)
      end
    end
    frames(3)
  end
  expect(text(seat .. "/Player/Chips"), "5000000")
end

-- The rejoin's answer seats the player at seat 9; the join is asked again, and a shot is answered.
local function seated_nowhere(at)
  local mode, account = at.game.mode, sandbox.account {}
  local joins = #sent(JOIN)
  reply_next(JOIN, "MSGID_CATCHFISH_JOIN_ROOM_RES", { iResultId = 10000, iRoomId = 1, serverTicks = 1,
    astPlayers = { { iPlayerID = account.id, iSeat = 9, szNickName = "Nowhere", stChips = { iLongValue = account.chips } } } })
  cut(mode)
  wait_until(function() return #sent(JOIN) > joins end, mode .. ": the join", 15)
  wait_until(function() return #sent(JOIN) > joins + 1 end,
             mode .. ": the join asked again after an answer that seats the player nowhere", 5)
  wait(1)
  at.steps.expect_way_on(mode .. ": seated again")
end

preferences { CatchFishDesc = 1 }
sign_in_as_guest()
tables.play_each(tables.held, function(at)
  caught_during_cut(at)
  lock_refused(at)
  hurried_at_cut(at)
  held_at_cut(at)
  left_during_show(at)
end)
tables.play_each(tables.all, seated_nowhere)
