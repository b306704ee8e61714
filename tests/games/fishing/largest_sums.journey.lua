-- A catch that would take a seat's sum past the largest amount leaves it at the largest: at a table of the Sea
-- King's seats (a catch, and a fish that strikes back and pays), and at one of the birds' seats. The rich
-- neighbours sit by the server's word alone.
local TOP = math.maxinteger
local shared = require "games.fishing.steps"

local function sit(game)
  sandbox[game.control] { calm = true, luck = 0 }
  enter_game(game.mode)
  wait_for(game.window .. "/Seat0/" .. game.cannon)
  wait(0.5)
end

-- A neighbour at that seat, just short of the top.
local function neighbour(game, seat)
  local id = 70000 + seat
  push(game.mode, "MSGID_CATCHFISH_UPDATE_PLAYER_RES", { iAddPlayer = 1, stPlayer = { iPlayerID = id,
    szUserHead = "2", iSeat = seat, szNickName = "Neighbour " .. seat, stChips = { iLongValue = TOP - 500 } } })
  local chips = ("%s/Seat%d/Player/Chips"):format(game.window, seat)
  wait_for_text(chips, tostring(TOP - 500))
  return id, chips
end

local function catch(game, fish, seat)
  local id, chips = neighbour(game, seat)
  local _, gid = shared(game).place(fish, 640, 420)
  push(game.mode, "MSGID_CATCHFISH_DELETE_FISH_RES", { iPlayerID = id, listCatch = { { fishGID = gid, getChip = 1000 } } })
  wait_for_text(chips, tostring(TOP))
end

local function leave(game)
  tap(game.window .. "/Back")
  wait_for_lobby()
end

sign_in_as_guest()
local seaking = { window = "SeaKingWindow", control = "seaking", mode = "SeaKing", cannon = "SeaKingCannon" }
sit(seaking)
catch(seaking, 2, 1)
local striker, chips = neighbour(seaking, 2)
-- A sea dragon comes on stage some seconds after its push.
sandbox.seaking_spawn { id = 30, from = { 700, 400 }, via = { { 1100, 400 }, { 1100, 400 } }, to = { 1600, 400 },
                        speed = 4 }
wait_for("Fishes/SeaDragon*", 20)
wait(1)
push("SeaKing", "MSGID_CATCHFISH_ATTACKFISH_ATTACK_RES", { playerID = striker, buffChips = 1000 })
wait_for_text(chips, tostring(TOP))
leave(seaking)

local catchbird = { window = "CatchBirdWindow", control = "catchbird", mode = "CatchBird", cannon = "CatchBirdCannon" }
sit(catchbird)
catch(catchbird, 2, 1)
leave(catchbird)
