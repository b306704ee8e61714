-- Taps at random over the lobby and at every table of the hall, seeded, with connections cut and trips to the
-- background among them (at each table, one of each at the least).
-- The client neither stops nor faults, the player gets back to the lobby at the end, and no password or token is
-- in the log or lies in the clear in the data folder.
local steps = require "app.steps"

local SEED, WIDTH, HEIGHT = steps.variant(14)
local IN_THE_LOBBY = 60 -- taps before the player walks into the first table
local AT_A_TABLE = 20 -- taps at each table of the hall, in turn from one that the seed chooses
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

local function background_trip() background(math.random(1, 6)) end

-- Taps may have put every chip away (into the safe box, on a bet), and a room lets in only a player with its
-- entry: before each table the wallet holds what the player began with.
local WALLET = 100000 * 1000
local function topped_up()
  sandbox.account { chips = WALLET }
  in_client "Hall.PublicProxy.sendShortDataReq()"
  frames(10)
end

-- A tap at random, or now and then a cut or a trip to the background; or `planned`, once, in its place.
local function one_step(planned)
  local roll = math.random()
  if planned then
    planned()
  elseif roll < 0.02 then
    cut_everything()
  elseif roll < 0.035 then
    background_trip()
  else
    tap_at(math.random(0, WIDTH - 1), math.random(0, HEIGHT - 1))
  end
  frames(math.random(1, 40))
end

-- `taps` steps; those named in `planned` (by their place) do what it gives there. A player lost among windows and
-- on the sign-in window goes back to the lobby on purpose, as does one whom a quit sent to the sign-in window.
local lost = 0
local function steps_of(taps, planned)
  for tap = 1, taps do
    one_step(planned and planned[tap])
    if driver.wants_to_quit() then
      restart()
      wait_for_login_window()
    end
    lost = scene() == "Lobby_Scene" and 0 or (steps.in_game() and 0 or lost + 1)
    if lost >= LOST then
      back_to_lobby()
      lost = 0
    end
  end
end

back_to_lobby()
steps_of(IN_THE_LOBBY)
back_to_lobby()
-- Every table gets its share, with a cut connection and a trip to the background among its taps at the least.
local tables = steps.tables()
local first = SEED % #tables
for turn = 0, #tables - 1 do
  local tile = tables[(first + turn) % #tables + 1]
  back_to_lobby()
  topped_up()
  steps.enter_game(tile)
  local cut_at, away_at = math.random(1, AT_A_TABLE), math.random(1, AT_A_TABLE - 1)
  if away_at >= cut_at then away_at = away_at + 1 end
  steps_of(AT_A_TABLE, { [cut_at] = cut_everything, [away_at] = background_trip })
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
