-- The elimination machine under way, at 4:3: a cascade cut short by a lost connection, whose win the
-- room paid all the same; a spin whose reply is lost, asked for again with its id; free spins left when
-- the room is entered again; a refused spin; and a room that offers only two bets, which lights no
-- jackpot counter, and still plays.
local steps = require "games.slots.steps"
local grid = steps.grid
local W = steps.use(steps.ELIMINATION)
local ROOM = "OLSLOTO_ELM"
local LOSE = grid({ 1, 4, 7, 1, 4 }, { 2, 5, 8, 2, 5 }, { 3, 6, 9, 3, 6 })
local SCATTERS = grid({ 10, 4, 7, 1, 10 }, { 2, 5, 8, 10, 5 }, { 3, 6, 9, 3, 6 })
local function top(...)
  local list = { ... }
  for _ = #list + 1, 15 do table.insert(list, 0) end
  return list
end

screen(1024, 768)
sandbox.olslots_house { quiet = true }
steps.sit_down(steps.ELIMINATION.room)
shot "slots/elimination-4-3"

-- The connection drops in the middle of a cascade: the machine enters again, the cascade is left, and the
-- chips are the room's.
sandbox.olslots { room = ROOM, grid = grid({ 2, 5, 6, 7, 8 }, { 1, 1, 1, 9, 3 }, { 3, 4, 2, 5, 6 }),
                  refills = { top(9, 2, 7), top(8, 9, 9), top(6, 7, 1, 2) }, big = false, mega = false }
steps.spin()
wait_until(function() return #sent "MSGID_SLOTO_ELM_Fill" >= 1 end, "the first refill asked for", 15)
local entered = #sent(steps.ENTER)
cut "OneLineSlots"
wait_until(function() return #sent(steps.ENTER) > entered end, "the room entered again", 30)
steps.wait_for_idle(20)
wait_for_text(steps.CHIPS, steps.shown_chips(steps.chips_of_the_sandbox()))

-- A spin whose reply is lost with the connection is asked for again under its id.
sandbox.olslots { room = ROOM, grid = LOSE }
sandbox.olslots_refuse { lose_reply = true }
local request = steps.spin()
wait(0.5)
cut "OneLineSlots"
wait_until(function() return #sent(steps.SPIN) >= 3 end, "the spin sent again", 30)
expect(sent(steps.SPIN)[3].iSpinID, request.iSpinID)
steps.wait_for_idle(20)
wait_for_text(steps.CHIPS, steps.shown_chips(steps.chips_of_the_sandbox()))

-- Free spins won and not yet played are there when the room is entered again.
sandbox.olslots { room = ROOM, grid = SCATTERS }
for _ = 1, 10 do sandbox.olslots { room = ROOM, grid = LOSE } end
steps.spin()
wait_for("getFreeSpin/Card/Count", 20)
tap "getFreeSpin/Background"
wait_for_gone("getFreeSpin/Card", 5)
wait_until(function() return #sent(steps.SPIN) >= 5 end, "the first free spin", 20)
cut "OneLineSlots"
wait_until(function() return shown(W .. "/Bottom/Controls/Spin/Free") and steps.machine():Idle() end,
           "the free spins left, after the room answered again", 30)
shot "slots/elimination-free-left"
tap(W .. "/Bottom/Controls/Spin/Free")
wait_until(function()
  return not shown(W .. "/Bottom/Controls/Spin/Free") and steps.machine():Idle()
end, "the free spins played", 120)
steps.wait_for_idle(20)
wait_for_text(steps.CHIPS, steps.shown_chips(steps.chips_of_the_sandbox()))

-- A refused spin: back to idle, nothing taken.
local spins = #sent(steps.SPIN)
sandbox.olslots_refuse { spin = 10321 }
steps.spin()
steps.wait_for_idle(15)
expect(#sent(steps.SPIN), spins + 1)
wait_for_text(steps.CHIPS, steps.shown_chips(steps.chips_of_the_sandbox()))

-- A room of two bets still plays (the counters stay dimmed: no bet reaches the third or fifth).
sandbox.olslots { bets = { 100, 500 } }
tap(W .. "/Top/Back")
wait_until(function() return scene() == "Lobby_Scene" end, "the lobby", 15)
steps.enter(steps.ELIMINATION.room)
sandbox.olslots { room = ROOM, grid = LOSE }
steps.spin()
steps.wait_for_idle(15)
wait_for_text(steps.CHIPS, steps.shown_chips(steps.chips_of_the_sandbox()))
