-- Starting the client, and letting time pass. Time passes only here, one frame at a time.

local PATIENCE = 30 -- seconds of the client's time that a wait may take unless it says otherwise

local next_start = { settings = {}, preferences = {}, device = {}, width = 1334, height = 750 }

-- The client starts by itself when it is first needed, so a journey can prepare the ground before that.
function start()
  if driver.running() then return end
  driver.start(next_start)
  next_start.preferences = {}
end

-- Starts the client in an empty scene, without start-up: no scripts, tables, language or connections.
function start_bare()
  stop()
  start()
  driver.skip_start_up()
end

function stop() driver.stop() end

-- A new process as far as the client can tell, with the same data folder and the same sandbox.
function restart()
  stop()
  start()
end

-- Overrides deployment settings from the next start on.
function settings(overrides)
  for name, value in pairs(overrides) do next_start.settings[name] = value end
end

-- Stores plain preferences just before the next start.
function preferences(values)
  for name, value in pairs(values) do next_start.preferences[name] = value end
end

-- For the next start: 10 is English, 40 Simplified Chinese.
function language(number) preferences { UserSelectLanguage = number } end

-- Picks what the phone's own services do (see DeviceScript), as in device { weChat = "Cancelled" }.
function device(outcomes)
  for name, outcome in pairs(outcomes) do
    next_start.device[name] = outcome
    if driver.running() then driver.device()[name] = outcome end
  end
end

-- What the client has asked of those services, one line each.
function device_calls()
  start()
  return driver.device().calls
end

function screen(width, height)
  next_start.width, next_start.height = width, height
  if driver.running() then
    driver.resize(width, height)
    frames(2)
  end
end

function now() return driver.now() end

function frames(count)
  start()
  for _ = 1, count or 1 do driver.step() end
end

function wait(seconds)
  start()
  local deadline = now() + seconds
  while now() < deadline do driver.step() end
end

-- Returns what `condition` first returns other than nil or false. With those it may return why, for the failure.
function wait_until(condition, what, seconds)
  start()
  seconds = seconds or PATIENCE
  local deadline = now() + seconds
  while true do
    local result, why = condition()
    if result then return result end
    if now() >= deadline then
      error(("waited %g s for %s%s"):format(seconds, what or "a condition", why and ": " .. why or ""), 0)
    end
    driver.step()
  end
end

-- Waits until nothing has been in flight for half a second (`driver.in_flight`): a table at rest once its cards
-- are dealt and its panels are open. Says whether it came to rest, or after `seconds` (10 by default) of things
-- moving on, as a sea where others fish on, that it did not.
function wait_for_rest(seconds)
  start()
  local deadline, still_since = now() + (seconds or 10), nil
  while true do
    if driver.in_flight() then
      still_since = nil
    else
      still_since = still_since or now()
      if now() - still_since >= 0.5 then return true end
    end
    if now() >= deadline then return false end
    driver.step()
  end
end

-- Sends the client to the background, where it runs no frames while the sandbox plays on, and brings it back.
function background(seconds)
  start()
  driver.background(true)
  for _ = 1, math.ceil(seconds) do driver.step(1) end
  driver.background(false)
  frames(1)
end

function wait_for_quit(seconds) wait_until(driver.wants_to_quit, "the client to quit", seconds) end
