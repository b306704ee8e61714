-- A server that means harm sends everything that the client listens to, in the lobby and at each game's table:
-- each id with no body, with an empty message, with members at the ends of their ranges (seeded) and with bytes
-- that decode to nothing. The client neither stops nor faults, and the player still gets back to the lobby.
local steps = require "app.steps"

local SEED = steps.variant(14)
local KINDS = { "none", "empty", "members", "members", "members", "garbage" }
local LAID = 2 -- seconds: for the server's answer to the player's join
-- Faults that this journey has found and that their owners are mending, by server and id: left out until then.
local MENDING = {
}

local function mending(server, id)
  for name, why in pairs(MENDING[server] or {}) do
    if id_number(name) == id then return why end
  end
end

-- Sends each id in turn, in each kind of body. A message that closes the connection ends the storm early; it gives
-- the ids still to send.
local function storm(server, ids, kinds)
  kinds = kinds or KINDS
  for index, id in ipairs(ids) do
    local why = mending(server, id)
    if why then print(("%s: %d left out: %s"):format(server, id, why)) end
    for round, kind in ipairs(why and {} or kinds) do
      if not connected(server) then return table.move(ids, index, #ids, 1, {}) end
      local sent, failure = pcall(function()
        push(server, id, hostile_body(server, id, kind, SEED + round))
        if round == #kinds then frames(2) end
      end)
      if not sent then error(("%s sent %d as %s (seed %d): %s"):format(server, id, kind, SEED + round, failure), 0) end
    end
  end
  return {}
end

-- Storms the server until every id has been sent, and gets back to where it started after each cut.
local function storm_all(server, ids, get_back)
  local left = storm(server, ids)
  while #left > 0 do
    print(("%s closed the connection after %d; on with the rest"):format(server, left[1]))
    frames(10)
    get_back()
    if not connected(server) then
      print(("%s stays closed: %s not sent"):format(server, describe(left)))
      return
    end
    table.remove(left, 1) -- that one ends the connection each time
    left = storm(server, left)
  end
end

local function except(ids, known)
  local seen, rest = {}, {}
  for _, id in ipairs(known) do seen[id] = true end
  for _, id in ipairs(ids) do
    if not seen[id] then rest[#rest + 1] = id end
  end
  return rest
end

-- While the player signs in, and the login server holds back its answer, it sends what the client listens to
-- from it.
wait_for_login_window()
tap("AutoUpdate/ByAccount", 30)
type_into("AccountPanel/Account", "13800138000")
type_into("AccountPanel/Password", "demo123")
drop_next("MSGID_LOGIN_CHECK", -1)
tap "AccountPanel/SignIn"
wait_until(function() return connected "login" end, "the login server")
storm_all("login", handled "login", function() end)
answer_normally()
steps.back_to_lobby()

local lobby_ids = handled "gate"
expect(#lobby_ids > 20, true, "ids that the lobby listens to")
storm_all("gate", lobby_ids, steps.back_to_lobby)
steps.back_to_lobby()
-- A chip notice of the storm's fades by itself.
wait_for_gone("MyUpperOrLpwerChips", 5)
shot "app/hostile-lobby"

local tables = steps.tables()
for _, tile in ipairs(tables) do
  local mode = tile.mode
  local function at_table()
    steps.back_to_lobby()
    steps.enter_game(tile)
  end
  at_table()
  -- It begins while the table is still being laid.
  local first = handled(mode)
  storm_all(mode, first, at_table)
  if not steps.in_game() then at_table() end
  -- Some tables listen to more once the server has let the player in.
  wait(LAID)
  storm_all(mode, except(handled(mode), first), at_table)
  if not steps.in_game() then at_table() end
  -- What the table adds to what the lobby listens to.
  storm_all("gate", except(handled "gate", lobby_ids), at_table)
  if not steps.in_game() then at_table() end
  -- What a storm of random bodies leaves on a table depends on how the frames fell, so this picture is compared
  -- for the record only; the lobby's above is checked.
  local ok, differs = pcall(picture_differs, "app/hostile-" .. steps.table_name(tile))
  if ok and differs then print(differs) end
  -- And once more while the player leaves the table.
  steps.leave_game(function() storm(mode, handled(mode), { "members" }) end)
end

-- The lobby still answers a tap.
steps.back_to_lobby()
tap_game(tables[1].mode, tables[1].room)
wait_until(function() return shown "MainPage/Rooms" or steps.in_game() end, "the game's rooms or its table")
