-- What the journeys that try the whole client share: ways out of whatever a game, a message or a tap has
-- opened, and back into the lobby.
local steps = {}

-- The names that the games give the button that leaves the table, the landlord's settlement's own included.
local LEAVE = { "Back", "Return", "returnBtn", "ReturnBtn", "ExitButton", "ExitBtn", "Settlement/Exit" }
-- What closes a window or answers a dialog without doing anything else; the first that can be touched wins.
local CLOSE = { "OperaPopUp/Cancel", "OperaPopUp/Ok", "*Close", "*closeBtn", "Collect", "*RewardOk", "MainPage/RoomsBack",
  "RateApp/Decline", "PlayerInfo/EditPanel/Return", "AvatarEditor/Cancel", "PhoneAutoUpdate/Back", "*ReturnButton" }
-- What a table does by itself and refuses to let the player leave while it goes on: the mark that shows it is on
-- (or what tells it), and the button that switches it off. CowBoy's repeat stakes the last round's bets again as
-- each round begins, and a player with a stake this round stays at the table.
local function repeating()
  return shown "AutoRepeat/Switch" and field("AutoRepeat/Switch", "Sprite", "spriteName"):find("rebet_on", 1, true) ~= nil
end
local HOLDS = { { on = "Skills/Auto/On", off = "Skills/Auto" }, { on = repeating, off = "AutoRepeat/Switch" } }
-- What confirms leaving a table in the middle of its round.
local CONFIRM = { "OperaPopUp/Confirm", "ExitPanel/Sure" }
local MOST_WINDOWS = 20
local TRIES = 3
-- A race of the horses covers the button for some 25 s; one that a server sends with legs of years, until its
-- next round begins (some 50 s).
local LEAVE_TRIES = 20
local ROUND = 15 -- seconds
local COVERED = 3 -- seconds

function steps.in_game() return scene():find "^Game_" ~= nil end

-- Closes windows and dialogs until none of them can be touched any more, once those that are opening have opened.
function steps.dismiss_windows(also)
  wait(0.5)
  for _ = 1, MOST_WINDOWS do
    local closed = false
    for _, name in ipairs(also or {}) do
      if not closed and touchable(name) then tap(name) closed = true end
    end
    for _, name in ipairs(CLOSE) do
      if not closed and touchable(name) then tap(name) closed = true end
    end
    if not closed then return end
    wait(0.5)
  end
  error("windows keep opening", 2)
end

-- The lobby, once it has opened, or the sign-in window.
function steps.wait_for_lobby_or_sign_in()
  wait_until(function() return shown "AutoUpdate" or scene() == "Lobby_Scene" end, "the lobby or the sign-in window")
  if scene() == "Lobby_Scene" then wait_for_lobby() end
end

-- Out of the game by its own button. A table may hold the player until the round has ended, so a person tries
-- again a little later. `meanwhile` runs after each tap on the button.
function steps.leave_game(meanwhile)
  local mode, hidden = scene(), nil
  for _ = 1, LEAVE_TRIES do
    steps.dismiss_windows()
    -- A tap just before may have been on the button itself, and the table is already gone; or a dialog that the
    -- server opened sent the player back to the sign-in window.
    if scene() ~= mode then return steps.wait_for_lobby_or_sign_in() end
    for _, hold in ipairs(HOLDS) do
      local on = type(hold.on) == "function" and hold.on() or type(hold.on) == "string" and shown(hold.on)
      if on and touchable(hold.off) then tap(hold.off) end
    end
    local button, why
    for _, name in ipairs(LEAVE) do
      if not button then
        local reached, obstacle = touchable(name)
        if reached then button = name elseif shown(name) then why = obstacle end
      end
    end
    if button then
      tap(button)
      if meanwhile then meanwhile() end
      steps.dismiss_windows(CONFIRM)
      if pcall(wait_for_scene, "Lobby_Scene", ROUND) then return wait_for_lobby() end
      hidden = nil
    else
      -- Something the table is playing may cover the button for a while, as a person sees and waits out.
      hidden = ("%s has no button among %s that can be touched%s"):format(mode, describe(LEAVE), why and ": " .. why or "")
      wait(COVERED)
    end
  end
  error(hidden or ("%s never let the player leave"):format(mode), 2)
end

-- Whether the button at `path` can be touched and is lit; if not, why.
function steps.lit(path)
  local reached, obstacle = touchable(path)
  if not reached then return false, obstacle end
  if not field(path, "Button", "interactable") then return false, path .. " is greyed" end
  return true
end

-- Whether any of `paths` can be touched now; if none can, `none` says why.
function steps.any_touchable(paths, none)
  for _, path in ipairs(paths) do
    if touchable(path) then return true end
  end
  return false, none
end

-- Whether the table's own button that leaves it can be touched now, and if not, what is in the way.
function steps.can_leave()
  local why
  for _, name in ipairs(LEAVE) do
    local reached, obstacle = touchable(name)
    if reached then return true end
    if shown(name) and not why then why = obstacle end
  end
  return false, why or ("no button among %s shows"):format(describe(LEAVE))
end

-- What every sweep checks after a return, a refused message or a copy: a way on, played as a round trip.
--   1. Within `how.within` seconds (5) the player can leave by the table's own button, the chips shown are the
--      server's, and he acts: `how.act()` does what a player does next (a stake, a spin, a shot, a bid) as soon
--      as it can be done, and gives what it did (anything but false or nil; its `what` names it), or false and
--      why it cannot be done yet. A table whose round is closed waits for the next one within its `within`, as
--      a player would.
--      While `how.held()` gives a reason (the table holds every act off for a while, as a rule of its own),
--      the time does not count against `within`, up to `how.held_at_most` seconds in all.
--   2. The act's request reaches the server within `REACH` seconds: one more of `how.request` (an id or a list
--      of ids) is sent, or `how.reached(did)` (the server's own state) says so. A tap that sends nothing is
--      tried again while `within` lasts, as a player taps again.
--   3. Its answer shows within `how.answer` seconds (5): `how.answered(did)` is true, or false and why.
--   4. The player can still leave, and the chips shown (`how.chips()` gives them beside the server's, in the
--      units the table shows) come to the server's within `SETTLE` seconds and stay so for `HOLD` seconds,
--      sampled at every step: a figure that parts from the server's fails, unless the server's own moved less
--      than `SETTLE` seconds before (a catch or a round's pay-out on its way to the seat).
--   5. Where the act leaves something under way that the table holds the player for (a stake in a race to
--      come), `how.after(did)` plays it out, so that the table is left as the act found it.
-- Each failure says which step failed and what was seen.
local REACH, SETTLE, HOLD = 1.5, 3, 3 -- seconds

local function what_did(did) return type(did) == "table" and did.what or describe(did) end

local function requests_sent(ids)
  local total = 0
  for _, id in ipairs(ids) do total = total + driver.sent_count(id) end
  return total
end

-- The check's requests are its own: a later `wait_for_sent` waits for the next one.
local function taken(ids)
  for _, id in ipairs(ids) do
    while pcall(wait_for_sent, id, 0) do end
  end
end

local function hold_chips(case, how)
  local shown_chips, server = how.chips()
  local answered, changed = now(), now()
  wait_until(function()
    shown_chips, server = how.chips()
    return shown_chips == server, ("the chips shown are %s, the server's %s"):format(describe(shown_chips),
                                                                                   describe(server))
  end, case .. ": a way on: the chips after the answer", SETTLE)
  local from, last_server = now(), server
  while true do
    shown_chips, server = how.chips()
    if server ~= last_server then changed, last_server = now(), server end
    if shown_chips ~= server and now() - changed > SETTLE then
      error(("%s: a way on: %.1f s after the answer the chips shown are %s, the server's %s (so since %.1f s)")
            :format(case, now() - answered, describe(shown_chips), describe(server), now() - changed), 0)
    end
    if now() - from >= HOLD and shown_chips == server then return end
    driver.step()
  end
end

-- Cases whose way on fails on a fault that is being mended: a part of the case's name, and the fault in one
-- line. The check leaves them out and says so; the mend takes its entry out.
steps.MENDING = {}

function steps.expect_way_on(case, how)
  for part, fault in pairs(steps.MENDING) do
    if case:find(part, 1, true) then
      print(("%s: the way on is left out while this is mended: %s"):format(case, fault))
      return { what = "nothing", spent = 0 }
    end
  end
  local within, last = how.within or 5, nil
  local ids = type(how.request) == "table" and how.request or { how.request }
  local deadline, did, before_step, spared = now() + within, nil, now(), 0
  while not did do
    local leaves, obstacle = steps.can_leave()
    local shown_chips, server
    if how.chips then shown_chips, server = how.chips() end
    local held = how.held and spared < (how.held_at_most or 0) and how.held()
    if held then
      local spare = math.min(now() - before_step, how.held_at_most - spared)
      deadline, spared = deadline + spare, spared + spare
      last = held
    elseif not leaves then
      last = "the player cannot leave: " .. obstacle
    elseif shown_chips ~= server then
      last = ("before the act the chips shown are %s, the server's %s"):format(describe(shown_chips), describe(server))
    else
      local before = requests_sent(ids)
      local done, why = how.act()
      if not done then
        last = "the player cannot act" .. (why and ": " .. why or "")
      else
        local reached = pcall(wait_until, function()
          if how.reached then return how.reached(done) end
          return requests_sent(ids) > before
        end, "", REACH)
        if reached then
          did = done
          taken(ids)
        else
          last = ("%s reached no server in %g s"):format(what_did(done), REACH)
        end
      end
    end
    if not did then
      if now() >= deadline then
        error(("%s: a way on: waited %g s: %s"):format(case, within + spared, last), 0)
      end
      before_step = now()
      driver.step()
    end
  end
  wait_until(function() return how.answered(did) end, case .. ": a way on: the answer to " .. what_did(did),
             how.answer or 5)
  local leaves, obstacle = steps.can_leave()
  if not leaves then error(("%s: a way on: after the answer the player cannot leave: %s"):format(case, obstacle), 0) end
  if how.chips then hold_chips(case, how) end
  if how.after then
    how.after(did, case .. ": a way on")
    taken(ids)
  end
  return did
end

-- Back in the lobby from wherever the player is: a game, the sign-in window or a pile of windows. `sign_in` is
-- how the player signs in again, as a guest by default.
function steps.back_to_lobby(sign_in)
  for _ = 1, TRIES do
    -- A tap may have sent the player on the way into a game, even while the lobby still shows: the way back
    -- starts there.
    wait_until(function() return scene() ~= "Loading_Scene" end, "the loading to end")
    if steps.in_game() then steps.leave_game() end
    steps.wait_for_lobby_or_sign_in()
    if scene() ~= "Lobby_Scene" and shown "AutoUpdate" then
      steps.dismiss_windows()
      ;(sign_in or sign_in_as_guest)()
    end
    if scene() == "Lobby_Scene" then
      wait_for_lobby()
      steps.dismiss_windows()
      if scene() == "Lobby_Scene" then return end
    end
  end
  error("the lobby never stayed on the screen", 2)
end

-- Into the game, past the windows that open meanwhile, as a person would: close them, and tap again. `game` is
-- a game's mode name, or a tile that `game_tiles` gave.
function steps.enter_game(game)
  for try = 1, TRIES do
    steps.dismiss_windows()
    local entered, why = pcall(type(game) == "table" and enter_tile or enter_game, game)
    if entered then return end
    if try == TRIES then error(why, 2) end
  end
end

-- Every table of the hall: one for each tile of the main page, where rooms that have tiles of their own are
-- machines of their own. In the lobby.
function steps.tables()
  wait_for_lobby()
  local tables = game_tiles()
  expect(#tables >= #games(), true, "a tile for every game server")
  return tables
end

function steps.table_name(tile) return tile.room and ("%s-%d"):format(tile.mode, tile.room) or tile.mode end

-- A seeded journey's seed, language and screen: its own, unless a run by hand asks for others, as in
-- HALL_SEED=7 HALL_LANGUAGE=40 HALL_SCREEN=1000x750 ./hall drive tests/app/random_taps.journey.lua
function steps.variant(seed)
  seed = tonumber(os.getenv "HALL_SEED") or seed
  local width, height = (os.getenv "HALL_SCREEN" or ""):match "^(%d+)x(%d+)$"
  width, height = tonumber(width) or 1334, tonumber(height) or 750
  screen(width, height)
  if os.getenv "HALL_LANGUAGE" then language(tonumber(os.getenv "HALL_LANGUAGE")) end
  print(("seed %d, %dx%d, language %s"):format(seed, width, height, os.getenv "HALL_LANGUAGE" or "as stored"))
  return seed, width, height
end

return steps
