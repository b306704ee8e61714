-- What the hostile server has broken before, each sent again at its table: numbers at the ends of their ranges
-- where the client counts with them, and the seeded bodies that found them. The client neither stops nor faults,
-- and the player still gets back to the lobby.
local steps = require "app.steps"

local INT_MIN, INT_MAX = -2147483648, 2147483647
local LAID = 2 -- seconds: some tables listen to their own messages only once the server has let the player in

local function members(mode, name, seeds, kind)
  local bodies = {}
  for _, seed in ipairs(seeds) do bodies[#bodies + 1] = hostile_body(mode, id_number(name), kind or "members", seed) end
  return bodies
end

sign_in_as_guest()
local ME = sandbox.account {}.id
local CASES = {
  -- A room's countdown and a round's start far below zero.
  { "Fqzs", "MSGID_FQZS_GET_ROOM_DATA", { { iCanBet = false, iLastTime = INT_MIN + 1 },
                                           { iCanBet = true, iLastTime = INT_MIN } } },
  -- A drill count that no level has.
  { "Lhdb", "MSGID_LHDBR_GET_ROOM_DATA", { { rank = 1, drill = INT_MIN }, { rank = 3, drill = INT_MAX } } },
  -- A one-card table told of hand types, areas whose totals no pile of chips could show, and totals below zero.
  { "DragonTiger", "MSGID_LH_GET_ROOM_DATA", members("DragonTiger", "MSGID_LH_GET_ROOM_DATA",
                                                     { 103, 104, 105, 120, 136, 137, 138, 290 }) },
  -- A refusal of the player's join with a code that has no text; a table laid with cards that the pack has not.
  { "FightLandlord", "MSGID_LANDLORDS_JOIN_ROOM", members("FightLandlord", "MSGID_LANDLORDS_JOIN_ROOM", { 1 }, "none") },
  { "FightLandlord", "MSGID_LANDLORDS_GET_ROOM_DATA", members("FightLandlord", "MSGID_LANDLORDS_GET_ROOM_DATA", { 17 }) },
  { "GoldFlower", "MSGID_GOLDFLOWER_JOIN_ROOM", members("GoldFlower", "MSGID_GOLDFLOWER_JOIN_ROOM", { 1 }, "none") },
  { "GoldFlower", "MSGID_GOLDFLOWER_GAME_OVER", members("GoldFlower", "MSGID_GOLDFLOWER_GAME_OVER", { 108 }) },
  -- A bid of points that the game has not; an ante with no chip of its own; a special prize that the machine has not.
  { "FightLandlord", "MSGID_LANDLORDS_GET_ROOM_DATA", members("FightLandlord", "MSGID_LANDLORDS_GET_ROOM_DATA", { 134 }) },
  { "GoldFlower", "MSGID_GOLDFLOWER_GAME_START", { { lCellScore = 0 }, { lCellScore = INT_MAX - 1 } } },
  { "Sgju", "MSGID_FRUIT_GET_ROOM_DATA", members("Sgju", "MSGID_FRUIT_GET_ROOM_DATA", { 116, 131 }) },
  -- Stakes on an area that no sum of chips could reach.
  { "Baccarat", "MSGID_BJL_ROOM_PLAY_CHIPLIST", members("Baccarat", "MSGID_BJL_ROOM_PLAY_CHIPLIST",
                                                        { 104, 105, 106, 109, 110, 111, 112, 113, 114 }) },
  -- A level's reward on top of the most chips there are, once the level's window is closed: one after another.
  { "Baccarat", {
    { "MSGID_JOIN_ROOM_RES", { iResultId = 10000, astPlayers = { { iPlayerID = ME, iSeat = 1,
                                                                   stChips = { iLongValue = math.maxinteger } } } } },
    { "MSGID_BJL_ROOM_WINCHIPS_RES", { iUserGrade = 30 } } }, after = steps.dismiss_windows },
}

-- A case sends its bodies under its id, or each under its own: a list of { id, body } in place of the id; then
-- does what its `after` says.
local function sends(name, bodies)
  if type(name) == "table" then return name end
  local list = {}
  for _, body in ipairs(bodies) do list[#list + 1] = { name, body } end
  return list
end

for _, case in ipairs(CASES) do
  local mode, name, bodies = table.unpack(case)
  local function at_table()
    steps.enter_game(mode)
    wait(LAID)
  end
  at_table()
  for _, send in ipairs(sends(name, bodies)) do
    if not connected(mode) then steps.back_to_lobby() at_table() end
    push(mode, send[1], send[2])
    frames(30)
  end
  if case.after then case.after() end
  steps.back_to_lobby()
end
