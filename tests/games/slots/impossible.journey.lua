-- A spin reply that names what cannot be, at a machine of each kind of reels (the classic reels, the ways of the
-- lion, Shz's own): a symbol that no reel holds, a result a reel short, counts and wins below none. It is
-- refused whole and answers nothing, and so is a refusal that lays reels, names another spin or a balance below
-- none: the spin is asked for again by its id, and the server's own result shows,
-- the reels reading it and WIN its win, on the server's chips. The machine then spins on; where every answer
-- to the spin is such a one, it ends there, on the server's chips.
local steps = require "games.slots.steps"

sandbox.slots_house { quiet = true }
sign_in_as_guest()
local ME = sandbox.account {}.id

local function filled(n, symbol)
  local list = {}
  for i = 1, n do list[i] = symbol end
  return list
end

-- Each case is a body in place of the spin's reply; `good` is a grid that the machine can show.
local CASES = {
  { "a symbol that no reel holds", function() return { result = filled(15, 99) } end },
  { "a symbol of none", function() return { result = filled(15, 0) } end },
  { "a result a reel short", function(good) return { result = { table.unpack(good, 1, 12) } } end },
  { "free spins below none", function(good) return { result = good, itotalFreeSpin = -3, icurrentFreeSpin = -3 } end },
  { "a win below none", function(good) return { result = good, stcurrentWin = { iLongValue = -5000 } } end },
  -- A refusal that cannot be is none: the server may have played the spin, whose stake stays off the chips.
  { "a refusal that lays reels", function(good) return { iResultId = 10321, result = good } end },
  { "a refusal of a spin never asked", function() return { iResultId = 2147483647, iSpinID = 2147483647 } end },
  { "a refusal with a balance below none", function() return { iResultId = 10321, stplayerMoney = { iLongValue = -1 } } end },
}

for _, machine in ipairs(require("games.slots.returns").of { "fruit", "lion", "shz" }) do
  steps.use(machine)
  steps.enter(machine.room)
  for _, case in ipairs(CASES) do
    local name, body = case[1], case[2](machine.lose)
    local why = ("%s, %s"):format(machine.window, name)
    print(why)
    sandbox.slots { room = machine.type, clear = true }
    sandbox.slots { room = machine.type, grid = machine.win or machine.lose }
    body.iResultId, body.iPlayerID = body.iResultId or 10000, ME
    body.stplayerMoney = body.stplayerMoney or { iLongValue = 0 }
    reply_next(steps.SPIN, "MSGID_SLOTO_SPIN_RES", body)
    local asked = #sent(steps.SPIN)
    steps.spin()
    local request = sent(steps.SPIN)[asked + 1]
    steps.wait_for_idle(20)
    expect(#sent(steps.SPIN), asked + 2, why .. ": the spin asked for again")
    expect(sent(steps.SPIN)[asked + 2].iSpinID, request.iSpinID, why .. ": by its id")
    steps.play_out(machine, why)
    steps.expect_last_spin_shown(machine, why)
    steps.expect_chips_of_the_server(why)
    steps.expect_way_on(why)
  end
  -- A spin that the server played, answered with what cannot be and asked for again to the same answer, with
  -- nothing after it: the spin ends there, and the machine spins on, on the server's chips.
  local why = machine.window .. ", free spins below none, told again when asked again"
  print(why)
  sandbox.slots { room = machine.type, clear = true }
  sandbox.slots { room = machine.type, grid = machine.win or machine.lose }
  sandbox.slots_refuse { impossible = 2 }
  local asked = #sent(steps.SPIN)
  steps.spin()
  wait_until(function() return #sent(steps.SPIN) >= asked + 2 end, why .. ": the spin asked for again", 5)
  steps.expect_way_on(why)
  steps.spin_and_leave(machine)
end
