-- Taps at random over the whole client, seeded, with connections cut and trips to the background among them.
-- The client neither stops nor faults, the player gets back to the lobby at the end, and no password or token is
-- in the log or lies in the clear in the data folder.
local steps = require "app.steps"

local SEED, WIDTH, HEIGHT = steps.variant(14)
local TAPS = 480
local INTO_A_GAME = 60 -- taps: then the player walks into the next game, so that every table gets its share
local LOST = 25 -- taps on the sign-in window before the player signs in on purpose
local PASSWORD = "demo123"

math.randomseed(SEED)

local function sign_in() sign_in_with_account("13800138000", PASSWORD) end
local function back_to_lobby() steps.back_to_lobby(sign_in) end

local function cut_everything()
  for _, server in ipairs { "gate", table.unpack(games()) } do
    if connected(server) then cut(server) end
  end
end

local function one_step()
  local roll = math.random()
  if roll < 0.02 then
    cut_everything()
  elseif roll < 0.035 then
    background(math.random(1, 6))
  else
    tap_at(math.random(0, WIDTH - 1), math.random(0, HEIGHT - 1))
  end
  frames(math.random(1, 40))
end

back_to_lobby()
local games_list, next_game, lost = games(), 1, 0
for tap = 1, TAPS do
  one_step()
  if driver.wants_to_quit() then
    restart()
    wait_for_login_window()
  end
  lost = scene() == "Lobby_Scene" and 0 or (steps.in_game() and 0 or lost + 1)
  if lost >= LOST then
    back_to_lobby()
    lost = 0
  end
  if tap % INTO_A_GAME == 0 then
    back_to_lobby()
    steps.enter_game(games_list[next_game])
    next_game = next_game % #games_list + 1
  end
end
back_to_lobby()
shot "app/random-taps"

-- Whatever was logged or stored on the way holds no password and no token: neither those that the sandbox
-- handed out nor any that the client sent.
local SECRET_MEMBERS = { "token", "password", "passwd", "pwd", "key" }
local MEANINGFUL = 6 -- characters: shorter values, such as the sandbox's guest codes, are found by chance
local NOT_SECRET = "device" -- the device's token names the phone, which the log may show

local secrets = { [PASSWORD] = true }
for _, token in ipairs(tokens()) do secrets[token] = true end
local function gather(message)
  for name, value in pairs(message) do
    if type(value) == "table" then gather(value) end
    local lower = tostring(name):lower()
    if lower:find(NOT_SECRET, 1, true) then goto next end
    for _, part in ipairs(SECRET_MEMBERS) do
      if type(value) == "string" and #value >= MEANINGFUL and lower:find(part, 1, true) then secrets[value] = true end
    end
    ::next::
  end
end
for _, id in ipairs(sent_ids()) do
  for _, message in ipairs(sent(id)) do gather(message) end
end
expect(secrets[PASSWORD] and next(secrets, nil) ~= nil, true)

local function expect_no_secret(text, where)
  for secret in pairs(secrets) do
    if text:find(secret, 1, true) then error(("%s holds the secret %q"):format(where, secret), 2) end
  end
end
local lines, files = logged "", data_files()
expect(#lines > 1000 and #files > 3, true, "a log and a data folder to look through")
for _, line in ipairs(lines) do expect_no_secret(line, "the log line " .. describe(line:sub(1, 200))) end
for _, file in ipairs(files) do expect_no_secret(file.bytes, "the data file " .. file.path) end
