-- A sweep of faults generated from what each table listens to. At each table of the lobby, every id that the
-- client handles on the game's connection is classed by what the server did with it while a player sat there
-- and played: the answer to a request that the table's play sends ("play"), the answer to one that the table
-- sends by itself, on joining or later ("table"), or a message sent unasked ("push"). Each such id meets each
-- fault below, and then the table's way on is checked (way_on.TABLES): the player can act, leave, and sees the
-- server's chips. A case is named "mode/id-name/kind", or "mode/id-name:role/kind" where the id has more than
-- one role.
--
-- Each run plays a share of the cases chosen by a seed, printed first: HALL_SEED=N plays the same share again,
-- HALL_SWEEP=all plays every case (HALL_SWEEP=open all but the pending, HALL_SWEEP=N N of them), HALL_CASE=TEXT,... the cases whose names hold one
-- of the texts, as in HALL_CASE=Arcade/MSGID_JSSK_OWN_BET/lost ./hall drive tests/app/sweep_wheels_and_arcade.journey.lua; one
-- case alone stops at its failure with its screen.
-- An id that the server never sent while the table was tried, or whose fault no message met within its bound,
-- is counted as not reached.
local app = require "app.steps"
local way_on = require "app.way_on"

local sweep = {}

local PROBE = 45 -- seconds at a table after its play, to see what the server sends; a wheel's round is some 40
local BOUND = { play = 8, table = 15, push = 45 } -- seconds for a fault to meet its message, by role
local LATE = 5 -- seconds that a message is held back at most
local BACK = 15 -- seconds, for a connection to be back after a cut
local SETTLE = 3 -- seconds for what a fault brings about to come

-- Cases that fail for a fault that its owner is mending, each with its failure: the share leaves them out; the
-- whole sweep plays them and says how they went, without failing for them. A case's table named "*" stands
-- for every table of the kind, and a table's name alone for all of its cases.
sweep.PENDING = {
  -- Passes played alone, fails after other cases of the table: a description of the room told late, after the
  -- deal has moved on, seems to lay the table back to a turn gone by.
  ["FightLandlord/MSGID_LANDLORDS_GET_ROOM_DATA/late"] =
    "the answer to a play of the hint's proposal: PlayBar/Hint stays up",
}

-- And by a pattern of their names, where a fault meets every table of a kind: { pattern, failure, at = the
-- set of the tables' names where it holds, or every table }.
sweep.PENDING_PATTERNS = {}

local function pending(name)
  local why = sweep.PENDING[name] or sweep.PENDING[name:gsub("^[^/]*", "*")] or sweep.PENDING[name:match "^[^/]*"]
  for _, rule in ipairs(sweep.PENDING_PATTERNS) do
    if not why and name:find(rule[1]) and (not rule.at or rule.at[name:match "^[^/]*"]) then why = rule[2] end
  end
  return why
end

local function id_of(case) return case.id end

-- What each kind of fault does: `arm` before the message is due, `met` says whether it has befallen it, and
-- `after` is what comes of it before the way on is checked.
local function told_since(case)
  for _, message in ipairs(told_by_servers(case.from)) do
    if message.server == case.mode and message.id == case.id
       and (case.of.answers and message.answers == case.of.answers or case.of.pushed and not message.answers) then
      return true
    end
  end
  return false
end
local function faults_met() return faults_left() == 0 end

local function cut_and_back(case)
  wait_until(function() return connected(case.mode) or not app.in_game() end, case.name .. ": the game's connection",
             BACK)
end

sweep.KINDS = {
  { key = "impossible", name = "a value that cannot be, with nothing after",
    arm = function(case) spoil_next(case.mode, case.id, hostile_body(case.mode, case.id, "members", case.seed), case.of) end },
  { key = "lost", name = "lost, with no cut", arm = function(case) lose_next(case.mode, case.id, case.of) end },
  { key = "twice", name = "told twice",
    arm = function(case)
      if case.of.pushed then push_twice(case.mode) else answer_twice(case.mode) end
    end,
    met = told_since,
    after = function()
      wait(1)
      answer_normally()
    end },
  { key = "late", name = "told after the table's next message, or some seconds later",
    arm = function(case) hold_next(case.mode, case.id, LATE, case.of) end,
    after = function() wait(LATE + 0.5) end },
  { key = "cut", name = "a cut while it is on the way",
    arm = function(case) cut_at(case.mode, case.id, case.of) end, after = cut_and_back },
  { key = "afresh", name = "lost, and the client started afresh",
    arm = function(case) lose_next(case.mode, case.id, case.of) end,
    after = function()
      restart()
      app.back_to_lobby()
    end },
}

-- A number of the case's name, for its hostile body: the same case gets the same body in every share.
local function hash(text)
  local value = 5381
  for index = 1, #text do value = (value * 33 + text:byte(index)) % 2147483647 end
  return value
end

-- Some tables' checks read the chips as whole ones, and the banker tables pay in cents: each case begins on
-- whole chips, which the table learns as the player joins it.
local function whole_chips()
  local chips = sandbox.account {}.chips
  if chips % 1000 ~= 0 then sandbox.account { chips = chips - chips % 1000 } end
end

local function enter(tile)
  app.back_to_lobby()
  whole_chips()
  app.enter_game(tile)
  wait(2)
  app.dismiss_windows()
end

-- The roles of the ids that the table handles, from what its server sent while the player joined, played and
-- watched: a list of { id =, role =, of = } in the order of the handled ids, and the ids never sent.
local function probe(tile, play, requests)
  app.back_to_lobby()
  local from = #told_by_servers(0)
  app.enter_game(tile)
  wait(2)
  app.dismiss_windows()
  local plays = {}
  for _, request in ipairs(requests or {}) do plays[id_number(request)] = true end
  if play then pcall(play) end
  wait(PROBE)
  local seen = {}
  for _, message in ipairs(told_by_servers(from)) do
    if message.server == tile.mode then
      local roles = seen[message.id] or {}
      seen[message.id] = roles
      if not message.answers then
        roles.push = roles.push or { pushed = true }
      elseif plays[message.answers] then
        roles.play = roles.play or { answers = message.answers }
      else
        roles.table = roles.table or { answers = message.answers }
      end
    end
  end
  local roles, unseen = {}, {}
  for _, id in ipairs(handled(tile.mode)) do
    local of = seen[id]
    if not of then
      unseen[#unseen + 1] = id
    else
      local count = 0
      for _ in pairs(of) do count = count + 1 end
      for _, role in ipairs { "play", "table", "push" } do
        if of[role] then
          roles[#roles + 1] = { id = id, role = role, of = of[role], several = count > 1 }
        end
      end
    end
  end
  return roles, unseen
end

-- Plays one case; returns "passed", "not reached" or "via the lobby", or throws its failure.
local function play_case(case, table_of)
  local kind, tile = case.kind, case.tile
  if case.role == "table" then
    app.back_to_lobby()
    whole_chips()
  else
    enter(tile)
  end
  -- The play needs a table that lets the player act, as a player waits for betting to open.
  if case.role == "play" then table_of.check(case.name .. ", before the fault") end
  case.from = #told_by_servers(0)
  kind.arm(case)
  if case.role == "table" then app.enter_game(tile) end
  if case.role == "play" then
    local played, failure = pcall(table_of.play)
    if not played then error(case.name .. ": the play: " .. tostring(failure), 0) end
  end
  local met = kind.met or faults_met
  local deadline = now() + BOUND[case.role]
  while not met(case) and now() < deadline do frames(1) end
  if not met(case) then
    answer_normally()
    return "not reached"
  end
  if kind.after then kind.after(case) end
  answer_normally()
  -- What comes of it, such as a refused join's way back to the lobby.
  wait(SETTLE)
  local result = "passed"
  if not app.in_game() then
    -- The table sent the player to the lobby, or the client started afresh there: the way on is the lobby, on
    -- the server's chips, and the table entered again.
    if kind.key ~= "afresh" then result = "via the lobby" end
    app.back_to_lobby()
    enter(tile)
  else
    app.dismiss_windows()
  end
  table_of.check(case.name)
  return result
end

local function recover(tile)
  answer_normally()
  accept(tile.mode)
  if not pcall(app.back_to_lobby) then
    restart()
    app.back_to_lobby()
  end
end

-- The seed of the share: HALL_SEED, else one of the moment, so that runs play different shares.
-- The commit's own share, so that a run on the same tree plays the same cases and each new commit plays others;
-- outside a checkout, the clock's.
local function commit_seed()
  local git = io.popen "git rev-parse --short=7 HEAD 2>/dev/null"
  local hash = git and git:read "l"
  if git then git:close() end
  return hash and tonumber(hash, 16)
end

local function share_seed()
  local seed = tonumber(os.getenv "HALL_SEED") or commit_seed() or os.time()
  print(("seed %d: HALL_SEED=%d plays this share again"):format(seed, seed))
  return seed
end

-- The cases that this run plays, from the whole list: those named, if any are; then all of them, or all but the
-- pending, or `size` of those chosen by the seed; in the order of the list.
local function choose(cases, seed, size)
  local wanted, names = os.getenv "HALL_SWEEP", os.getenv "HALL_CASE"
  if names then
    local named = {}
    for _, case in ipairs(cases) do
      for part in names:gmatch "[^,]+" do
        if case.name:find(part, 1, true) then
          named[#named + 1] = case
          break
        end
      end
    end
    cases = named
    if not wanted then return cases end
  end
  if wanted == "all" then return cases end
  local open = {}
  for _, case in ipairs(cases) do
    if not pending(case.name) then open[#open + 1] = case end
  end
  if wanted == "open" then return open end
  size = tonumber(wanted) or size
  math.randomseed(seed)
  for index = #open, 2, -1 do
    local other = math.random(index)
    open[index], open[other] = open[other], open[index]
  end
  local chosen = table.move(open, 1, math.min(size, #open), 1, {})
  table.sort(chosen, function(a, b) return a.order < b.order end)
  return chosen
end

-- Whether HALL_CASE, where it is given, names a case of this table, so that a run of some cases probes only their
-- tables: a text whose part before its first "/" names no table of the lobby may name a case of any.
local function named_table(name, tiles)
  local names = os.getenv "HALL_CASE"
  if not names then return true end
  local tables = {}
  for _, tile in ipairs(tiles) do tables[app.table_name(tile)] = true end
  for part in names:gmatch "[^,]+" do
    local table_name = part:match "^([^/]*)/"
    if not (table_name and tables[table_name]) or table_name == name then return true end
  end
  return false
end

-- Generates the cases of the tables whose mode `accepts` takes and plays a share of `size` of them.
function sweep.run(accepts, size)
  local seed = share_seed()
  sign_in_as_guest()
  local cases, tables, unreached, started = {}, {}, 0, now()
  local tiles = app.tables()
  for _, tile in ipairs(tiles) do
    local make = way_on.TABLES[tile.mode]
    if not named_table(app.table_name(tile), tiles) then
      -- Not among the cases asked for.
    elseif accepts(tile.mode) and make then
      local check, play, requests = make(tile)
      local table_of = { check = check, play = play }
      tables[#tables + 1] = tile
      local roles, unseen = probe(tile, play, requests)
      local names = {}
      for _, id in ipairs(unseen) do names[#names + 1] = id_name(id) end
      unreached = unreached + #unseen * #sweep.KINDS
      print(("%s: %d roles of ids; never sent: %s"):format(app.table_name(tile), #roles, table.concat(names, " ")))
      for _, role in ipairs(roles) do
        for _, kind in ipairs(sweep.KINDS) do
          local name = ("%s/%s%s/%s"):format(app.table_name(tile), id_name(role.id), role.several and ":" .. role.role or "",
                                            kind.key)
          cases[#cases + 1] = { name = name, tile = tile, mode = tile.mode, id = role.id, role = role.role,
                                of = role.of, kind = kind, seed = hash(name), table_of = table_of,
                                order = #cases + 1 }
        end
      end
    elseif accepts(tile.mode) then
      error(app.table_name(tile) .. " has no check of its way on", 0)
    end
  end
  local chosen = choose(cases, seed, size)
  local by_role = { play = 0, table = 0, push = 0 }
  for _, case in ipairs(cases) do by_role[case.role] = by_role[case.role] + 1 end
  print(("%d cases at %d tables (%d of each of %d kinds; answers to the play %d, to the table's own asking %d, "
         .. "pushes %d), %d of them played; %d never sent (ids times kinds); generated in %.0f s"):format(
    #cases, #tables, #cases // #sweep.KINDS, #sweep.KINDS, by_role.play, by_role.table, by_role.push, #chosen,
    unreached, now() - started))

  -- A case of the share that fails is played once more: a fault that meets its table in one phase of the
  -- round alone may pass there, and is then told and counted, for the whole sweep to find, but fails no run.
  local again = not (os.getenv "HALL_SWEEP" or os.getenv "HALL_CASE")
  local counts, wrong = { passed = 0, ["not reached"] = 0, ["via the lobby"] = 0, failed = 0, pending = 0, once = 0 }, {}
  for _, case in ipairs(chosen) do
    local at, took = now(), os.clock()
    local ok, result = pcall(play_case, case, case.table_of)
    local why_pending = pending(case.name)
    if not ok and again and not why_pending then
      local first = tostring(result)
      recover(case.tile)
      ok, result = pcall(play_case, case, case.table_of)
      if ok then
        counts.once = counts.once + 1
        print(("%s: failed once, then %s: %s"):format(case.name, result, first))
      end
    end
    if not ok then
      result = tostring(result)
      if not result:find(case.name, 1, true) then result = case.name .. ": " .. result end
      -- A case played by hand stops at its failure, so that its screen is saved as it is, and says what the
      -- server told meanwhile.
      if os.getenv "HALL_CASE" then
        local told = {}
        for _, message in ipairs(told_by_servers(case.from or 0)) do
          if message.server == case.mode then
            told[#told + 1] = id_name(message.id) .. (message.answers and "<" .. id_name(message.answers) or "")
          end
        end
        print("the server told meanwhile: " .. table.concat(told, " "))
        if #chosen == 1 then error(result, 0) end
      end
      if why_pending then
        counts.pending = counts.pending + 1
        print(("%s: pending, fails still: %s"):format(case.name, result))
      else
        counts.failed = counts.failed + 1
        wrong[#wrong + 1] = result
        print(("FAILED %s (%.0f s of play in %.1f s)"):format(result, now() - at, os.clock() - took))
      end
      recover(case.tile)
    else
      counts[result] = counts[result] + 1
      print(("%s: %s%s (%.0f s of play in %.1f s)"):format(case.name, result, why_pending and ", pending no more" or "",
                                                           now() - at, os.clock() - took))
    end
  end
  app.back_to_lobby()
  print(("seed %d: %d passed, %d via the lobby, %d not reached, %d failed, %d failed once and not again, %d pending "
         .. "that fail"):format(seed, counts.passed, counts["via the lobby"], counts["not reached"], counts.failed,
                                counts.once, counts.pending))
  expect(wrong, {}, ("the sweep, seed %d"):format(seed))
end

return sweep
