-- The slot sweeps' table of cases: every slot machine with the phases of a round it has beside the spin
-- (free spins and free games, the lucky bonuses, the marquee, the five elements' bonus, the lamp ring, a
-- cascade's refills, the double-ups), each met in the ways of `steps.sweep`: left by a cut and for 3 s in
-- the background, or under a server that sends its own messages twice. Each machine has its key; the
-- journeys run their own machines' cases.
local steps = require "games.slots.steps"
local grid = steps.grid

-- No line, no scatter, no wild, no jackpot: the spins that follow a phase's own.
local LOSE = grid({ 2, 3, 4, 5, 6 }, { 7, 8, 9, 2, 3 }, { 4, 5, 6, 7, 8 })
local WIN = grid({ 1, 3, 4, 5, 6 }, { 2, 2, 2, 2, 8 }, { 3, 4, 5, 6, 7 })
local SCATTERS = grid({ 1, 3, 4, 5, 6 }, { 10, 10, 10, 9, 8 }, { 3, 4, 5, 6, 7 })
local BONUS = grid({ 12, 3, 4, 5, 6 }, { 2, 2, 2, 2, 8 }, { 3, 4, 5, 6, 7 })
local WAYS_TRIGGER = grid({ 13, 1, 2, 3, 4 }, { 5, 13, 6, 7, 8 }, { 9, 10, 13, 1, 2 })
local WAYS_WIN = grid({ 2, 3, 4, 5, 6 }, { 1, 1, 1, 7, 8 }, { 9, 10, 11, 2, 3 })

-- A machine of the classic address (`key`, its room and window), with what differs in `fields`.
local function at(key, machine, fields)
  local case = { key = key, server = "Slots", controls = "slots", lose = LOSE, scene = "Game_Slots" }
  for name, value in pairs(machine) do case[name] = value end
  for name, value in pairs(fields) do case[name] = value end
  return case
end

-- The same at the one-line address.
local function at_one_line(key, machine, fields)
  local case = at(key, machine, fields)
  case.server, case.controls = "OneLineSlots", "olslots"
  return case
end

-- The first free spin of a series, once `started` has begun it.
local function first_free_spin(started)
  return function(W)
    local spins = #sent(steps.SPIN)
    steps.spin()
    if started then started(W) end
    wait_until(function() return #sent(steps.SPIN) > spins + 1 end, "the first free spin", 30)
  end
end
local function popup_closed()
  steps.wait_past_level_up("getFreeSpin/Card/Count", 20)
  tap "getFreeSpin/Background"
end

-- A double-up opened on a win, and one colour guessed and won.
local function guessed(W)
  steps.spin()
  steps.wait_past_level_up(W .. "/GuessAt/Guess", 20)
  wait(0.6)
  tap(W .. "/GuessAt/Guess")
  wait_for(W .. "/GuessPanel/Panel/Close", 3)
  sandbox.slots_guess { won = true }
  tap(W .. "/GuessPanel/Panel/Colours/btn_Red")
  wait(1.5)
end

-- A phase's first outcome, then `n` of `grid`: the free spins of a series that win.
local function then_wins(first, grid, n)
  local list = { first }
  for _ = 1, n do list[#list + 1] = { grid = grid } end
  return list
end

local FREE = {
  { name = "the free spins' pop-up", outcomes = then_wins({ grid = SCATTERS }, WIN, 12),
    reach = function() steps.spin(); steps.wait_past_level_up("getFreeSpin/Card/Count", 20) end,
    gone = {} },
  { name = "a free spin", outcomes = then_wins({ grid = SCATTERS }, WIN, 12), reach = first_free_spin(popup_closed),
    lost = true },
}
-- The classic pop-up of a free series' total; over a series met in its middle its words say that the total is
-- of the spins played since.
local OVER = { total = "overFreeSpin/Card/Count", words = "overFreeSpin/Card/Words",
               in_part = function(seen) return (seen.words or ""):find "since you came back" ~= nil end }

local function lion_choice() return steps.WINDOW .. "/TopCanvas/FreeSlotWindow" end
local function dragon_choice() return steps.WINDOW .. "/TopCanvas/FDFreeSlotWindow" end

-- The spin that brings the free game's choice, left while its reels roll: the choice comes once, over the reels
-- of that spin, and the free game chosen plays by itself, as it does without a return.
local CHOICE_SPIN = { name = "the choice's spin", outcomes = then_wins({ grid = WAYS_TRIGGER }, WAYS_WIN, 25),
  reach = function() steps.spin(); wait(0.3) end, ways = { 1, 2 }, settles = 120, chooses = true }
-- The same left for the background twice, the second time back in the room.
local CHOICE_SPIN_TWICE = { ways = { steps.TWICE_IN_BACKGROUND } }
for name, value in pairs(CHOICE_SPIN) do CHOICE_SPIN_TWICE[name] = CHOICE_SPIN_TWICE[name] or value end
-- The same left once its scatters have shown, while the choice is on its way.
local CHOICE_WAIT = { name = "the wait for the choice", outcomes = CHOICE_SPIN.outcomes,
  reach = function() steps.spin(); wait(5) end, ways = { 1, 2 }, settles = 120, chooses = true }
-- The choice on the screen, and the client started afresh: the free game won is played all the same.
local CHOICE_SHOWN = { name = "the choice", outcomes = CHOICE_SPIN.outcomes, ways = { steps.AFRESH_BEFORE_SERIES },
  settles = 120,
  reach = function()
    steps.spin()
    wait_until(function() return shown(lion_choice() .. "/Free_10") or shown(dragon_choice() .. "/Main/Free0") end,
               "the free game's choice", 45)
  end }

local LION = { room = steps.LION, type = "OLSLOTO_WSZB", window = steps.LION_WINDOW, script = "SlotoWindow",
  win = WAYS_WIN, reads = "grid", closing = OVER, finish = { "TopCanvas/FreeSlotWindow/Free_10" },
  choose = "TopCanvas/FreeSlotWindow/Free_10",
  phases = {
    { name = "the choice", outcomes = { { grid = WAYS_TRIGGER } },
      reach = function() steps.spin(); wait_for(lion_choice() .. "/Free_10", 45) end },
    { name = "a free game", outcomes = then_wins({ grid = WAYS_TRIGGER }, WAYS_WIN, 25),
      reach = function()
        local spins = #sent(steps.SPIN)
        steps.spin()
        wait_for(lion_choice() .. "/Free_10", 45)
        tap(lion_choice() .. "/Free_10")
        wait_until(function() return #sent(steps.SPIN) > spins + 1 end, "the first free spin", 20)
      end, lost = true },
  } }

local DRAGON = { room = steps.DRAGON, type = "OLSLOTO_WLZB", window = steps.LION_WINDOW, script = "SlotoWindow",
  win = WAYS_WIN, reads = "grid", closing = OVER, finish = { "TopCanvas/FDFreeSlotWindow/Main/Free0", "GuessPanel/Panel/Close" },
  choose = "TopCanvas/FDFreeSlotWindow/Main/Free0",
  phases = {
    { name = "the choice", outcomes = { { grid = WAYS_TRIGGER } },
      reach = function() steps.spin(); wait_for(dragon_choice() .. "/Main/Free0", 45) end },
    { name = "a free game", outcomes = then_wins({ grid = WAYS_TRIGGER }, WAYS_WIN, 25),
      reach = function()
        local spins = #sent(steps.SPIN)
        steps.spin()
        wait_for(dragon_choice() .. "/Main/Free0", 45)
        tap(dragon_choice() .. "/Main/Free0")
        wait_until(function() return #sent(steps.SPIN) > spins + 1 end, "the first free spin", 20)
      end, lost = true },
    { name = "the double-up", outcomes = { { grid = WAYS_WIN } }, reach = guessed,
      gone = { "GuessPanel/Panel", "GuessAt/Guess" } },
  } }

-- Shz's panels, the marquee's and the double-up's.
local N, MARY, DICE = "NormalSlotPanel/", "MarySlotPanel/", "ComparePanel/"
local SHZ_LOSE = grid({ 1, 2, 3, 4, 5 }, { 6, 7, 8, 9, 1 }, { 2, 3, 4, 5, 6 })
local SHZ_WIN = grid({ 3, 4, 5, 6, 7 }, { 2, 2, 2, 8, 1 }, { 5, 6, 7, 8, 3 })
local SHZ_AWARD = grid({ 10, 2, 3, 4, 10 }, { 6, 7, 8, 4, 1 }, { 2, 3, 10, 5, 6 })
local SHZ_MARQUEE = grid({ 3, 4, 5, 6, 7 }, { 9, 9, 9, 1, 2 }, { 5, 6, 7, 8, 3 })
local function dice_open(W)
  steps.spin()
  wait_until(function() return steps.machine():ChoiceShown() end, "the double-up's choice", 20)
  wait(0.4)
  tap(W .. "/" .. N .. "ChoicePanel/bibei")
  wait_for(W .. "/" .. DICE .. "Dealer")
end

local ELEMENTS = grid({ 14, 2, 3, 4, 5 }, { 7, 1, 12, 5, 6 }, { 6, 7, 8, 1, 11 })
local STEPS = { { 8, 8, 8 }, { 2, 5, 7 }, { 3, 3, 4 }, { 1, 1, 6 }, { 2, 2, 2 } }

-- The one-line address's machines.
local RING = "/Machine/Show/RollPlate/Panel"
local NINE_SCATTERS = grid({ 10, 1, 10 }, { 2, 10, 3 }, { 4, 5, 6 })
local ELM_SCATTERS = grid({ 10, 4, 7, 1, 10 }, { 2, 5, 8, 10, 5 }, { 3, 6, 9, 3, 6 })
local function top(...)
  local list = { ... }
  for _ = #list + 1, 15 do table.insert(list, 0) end
  return list
end
local CASCADE = { grid = grid({ 2, 5, 6, 7, 8 }, { 1, 1, 1, 9, 3 }, { 3, 4, 2, 5, 6 }),
                  refills = { top(9, 2, 7), top(8, 9, 9), top(6, 7, 1, 2) }, big = false, mega = false }

-- A free series of `spins` at the machine of the sandbox's `controls` (its award `award`, each free spin `win`), met in its middle, in its last spin, and
-- with a free spin's reply lost before a cut: after a return it plays on to its closing total, which reads what
-- the server paid, and the cells at rest read the last spin. `opened` closes what the award put up; `into` waits,
-- once a free spin has been asked for, for where the spin is to be left (a cascade's first refill).
local function free_series(controls, award, win, spins, opened, into)
  local outcomes = { award }
  for _ = 1, spins do outcomes[#outcomes + 1] = win end
  local function free_spin(k, before)
    return function(W)
      local first = #sent(steps.SPIN)
      steps.spin()
      opened(W)
      for spin = 1, k do
        if spin == k and before then before() end
        wait_until(function() return #sent(steps.SPIN) >= first + 1 + spin end, "free spin " .. spin, 60)
      end
      -- A lost reply leaves the spin where it was asked for.
      if into and not before then into(W) end
    end
  end
  local function lose_reply() sandbox[controls .. "_refuse"] { lose_reply = true } end
  -- By cut and for the background; a lost reply by cut alone.
  local both = { 1, 2 }
  return {
    { name = "the middle of a free series", outcomes = outcomes, reach = free_spin(spins - 1), shows = "cells",
      closes = true, ways = both },
    { name = "the last free spin", outcomes = outcomes, reach = free_spin(spins), shows = "cells", closes = true,
      ways = both },
    { name = "a free spin whose reply is lost", outcomes = outcomes, reach = free_spin(2, lose_reply), shows = "cells",
      closes = true, ways = { 1 } },
  }
end

local ONE_STEP = { grid = grid({ 2, 5, 6, 7, 8 }, { 1, 1, 1, 9, 3 }, { 3, 4, 2, 5, 6 }), refills = { top(4, 8, 3) },
                   big = false, mega = false }
local CSD_AWARD = grid({ 10, 10, 10, 4, 5 }, { 9, 9, 9, 6, 7 }, { 3, 4, 5, 6, 7 })
local CSD_WIN = { grid = grid({ 3, 4, 6, 7, 8 }, { 6, 7, 8, 9, 6 }, { 5, 5, 5, 3, 4 }) }

local MACHINES = {
  at("fruit", { room = steps.FRUIT, type = "SLOTO_FRUIT", window = "SlotoGame", script = "SlotoWindow" },
     { phases = FREE, win = WIN, reads = "grid", closing = OVER }),
  at("cave", { room = steps.CAVE, type = "SLOTO_YSR", window = "SlotoGame", script = "SlotoWindow" }, { win = WIN, reads = "grid", phases = {
    { name = "the odds wheel", outcomes = { { grid = BONUS, lucky = { 3, 5, 2 } } },
      reach = function(W) steps.spin(); steps.wait_past_level_up(W .. "/RollPlate/Panel", 15); wait(1.5) end,
      gone = { "RollPlate/Panel" } },
  } }),
  at("night", { room = steps.NIGHT, type = "SLOTO_JS", window = "SlotoGame", script = "SlotoWindow" }, {
    win = WIN, reads = "grid", finish = { "Charm/Panel/Charm1", "Charm/Panel/Charm2", "Charm/Panel/Charm3", "Charm/Panel/Charm5" }, phases = {
    { name = "the charms", outcomes = { { grid = BONUS, lucky = { 50, 5, 500 } } },
      reach = function(W)
        steps.spin()
        steps.wait_past_level_up(W .. "/Charm/Panel/Tip", 20)
        tap(W .. "/Charm/Panel/Charm4")
        wait(0.3)
      end,
      gone = { "Charm/Panel" } },
  } }),
  at("wealth", { room = steps.WEALTH, type = "SLOTO_CS", window = "SlotoGame", script = "SlotoWindow" }, {
    win = WIN, reads = "grid", finish = { "GuessPanel/Panel/Close" }, phases = {
    { name = "the double-up", outcomes = { { grid = WIN } }, reach = guessed,
      gone = { "GuessPanel/Panel", "GuessAt/Guess" } },
  } }),
  at("lion", LION, {}),
  at("dragon", DRAGON, {}),
  at("csd", steps.CSD, { type = "OLSLOTO_Csd", phases = {
    { name = "the free game's banner", outcomes = { { grid = grid({ 10, 10, 10, 4, 5 }, { 9, 9, 9, 6, 7 }, { 3, 4, 5, 6, 7 }), free = 2 } },
      reach = function(W) steps.spin(); wait_until(function() return shown(W .. "/TopCanvas/FreeBanner") end, "the banner", 20) end,
      gone = { "TopCanvas/FreeBanner" } },
    { name = "a free spin", outcomes = { { grid = grid({ 10, 10, 10, 4, 5 }, { 9, 9, 9, 6, 7 }, { 3, 4, 5, 6, 7 }), free = 2 } },
      reach = function()
        local spins = #sent(steps.SPIN)
        steps.spin()
        wait_until(function() return #sent(steps.SPIN) > spins + 1 end, "the first free spin", 25)
      end },
    { name = "the all-alike award", outcomes = { { grid = grid({ 2, 2, 2, 2, 2 }, { 2, 12, 2, 2, 2 }, { 2, 2, 2, 11, 2 }) } },
      reach = function()
        steps.spin()
        wait_until(function() return steps.machine():CsdShowing() == "csqp" end, "the all-alike award", 20)
      end,
      gone = { function() return steps.machine():CsdShowing() == "", "the award " .. steps.machine():CsdShowing() end } },
  } }),
  at("shz", steps.SHZ, { type = "OLSLOTO_SHZ", lose = SHZ_LOSE,
    closing = { total = "/" .. N .. "FreeRoundAllEnd/dijiju/valueTxt/valueTxt",
                since = "/" .. N .. "FreeRoundAllEnd/dijiju/SinceCaption", in_part = function(seen) return seen.since end },
    finish = { N .. "ChoicePanel/shoufen", DICE .. "small", DICE .. "end" }, phases = {
    { name = "the free rolls' award", outcomes = then_wins({ grid = SHZ_AWARD, free = 3 }, SHZ_WIN, 3),
      reach = function(W) steps.spin(); wait_for(W .. "/" .. N .. "FreeRollPanel", 15) end },
    { name = "a free roll", outcomes = then_wins({ grid = SHZ_AWARD, free = 3 }, SHZ_WIN, 3),
      reach = function()
        local spins = #sent(steps.SPIN)
        steps.spin()
        wait_until(function() return #sent(steps.SPIN) > spins + 1 end, "the first roll", 30)
      end },
    { name = "the marquee", outcomes = { { grid = SHZ_MARQUEE } },
      before = function() sandbox.shz { marquee = { 8, { 4, 7, 4, 4 } } } end,
      reach = function(W)
        steps.spin()
        wait_for(W .. "/" .. MARY .. "Ring", 20)
        wait_for_text(W .. "/" .. MARY .. "WinPanel/WinLabel/valueTxt", "1,260.00", 15)
      end },
    { name = "the double-up's choice", outcomes = { { grid = SHZ_WIN } },
      reach = function() steps.spin(); wait_until(function() return steps.machine():ChoiceShown() end, "the choice", 20) end,
      gone = { N .. "ChoicePanel" } },
    { name = "the double-up", outcomes = { { grid = SHZ_WIN } }, reach = dice_open,
      gone = { DICE .. "Dealer", N .. "ChoicePanel" } },
    { name = "the dice", outcomes = { { grid = SHZ_WIN } },
      reach = function(W)
        dice_open(W)
        sandbox.shz { dice = { 1, 2 } }
        tap(W .. "/" .. DICE .. "small")
        wait(0.3)
      end,
      gone = { DICE .. "Dealer", N .. "ChoicePanel" } },
  } }),
  at("five", steps.FIVE, { type = "SLOTO_FSZ", phases = {
    { name = "the bonus", outcomes = { { grid = ELEMENTS, elements = STEPS } },
      reach = function(W) steps.spin(); wait_for(W .. "/Machine/Bonus/Roll", 20); wait(1) end,
      gone = { "Machine/Bonus" } },
    { name = "the gold board", outcomes = { { grid = ELEMENTS, elements = STEPS } },
      reach = function(W) steps.spin(); wait_for(W .. "/Machine/Bonus/AllSame", 40); wait(1) end,
      gone = { "Machine/Bonus" } },
  } }),
  at_one_line("nine_line", steps.NINE_LINE, { type = "OLSLOTO_NL", lose = grid({ 1, 2, 3 }, { 4, 5, 6 }, { 7, 1, 2 }), phases = {
    { name = "the lamp ring", outcomes = { { grid = NINE_SCATTERS, free = 4 } },
      reach = function(W) steps.spin(); steps.wait_past_level_up(W .. RING, 15); wait(0.5) end,
      gone = { RING:sub(2) } },
    { name = "a free spin", outcomes = { { grid = NINE_SCATTERS, free = 4 } },
      reach = first_free_spin(function(W)
        steps.wait_past_level_up(W .. RING .. "/Start", 15)
        tap(W .. RING .. "/Start")
        popup_closed()
      end), lost = true },
  } }),
  at_one_line("one_line", steps.ONE_LINE, { type = "OLSLOTO_COMMON", lose = grid({ 1, 2, 3 }, { 4, 5, 6 }, { 7, 8, 9 }),
    reads = "middle", closing = OVER, phases = {
    { name = "a free spin", outcomes = then_wins({ grid = grid({ 1, 2, 3 }, { 10, 10, 10 }, { 4, 5, 6 }) },
                                                 grid({ 2, 3, 4 }, { 1, 1, 1 }, { 5, 6, 7 }), 12),
      reach = first_free_spin(), lost = true },
  } }),
  at_one_line("elimination", steps.ELIMINATION, { type = "OLSLOTO_ELM", lose = grid({ 1, 4, 7, 1, 4 }, { 2, 5, 8, 2, 5 }, { 3, 6, 9, 3, 6 }),
    reads = "grid", phases = {
    { name = "a cascade", outcomes = { CASCADE }, shows = true,
      reach = function()
        local fills = #sent "MSGID_SLOTO_ELM_Fill"
        steps.spin()
        wait_until(function() return #sent "MSGID_SLOTO_ELM_Fill" > fills end, "the first refill asked for", 15)
      end },
    { name = "a free spin", outcomes = { { grid = ELM_SCATTERS } }, reach = first_free_spin(popup_closed) },
  } }),
  at_one_line("elimination_free", steps.ELIMINATION, { type = "OLSLOTO_ELM", lose = grid({ 1, 4, 7, 1, 4 }, { 2, 5, 8, 2, 5 }, { 3, 6, 9, 3, 6 }),
    reads = "grid", closing = OVER, spins = false,
    phases = free_series("olslots", { grid = ELM_SCATTERS, free = 3 }, ONE_STEP, 3, popup_closed, function()
      local fills = #sent "MSGID_SLOTO_ELM_Fill"
      wait_until(function() return #sent "MSGID_SLOTO_ELM_Fill" > fills end, "the free spin's refill asked for", 20)
    end) }),
  at("csd_free", steps.CSD, { type = "OLSLOTO_Csd", spins = false,
    series_total = function(owed) return owed.award_win + owed.series_win end,
    phases = free_series("slots", { grid = CSD_AWARD, free = 4 }, CSD_WIN, 4, function() end) }),
}

-- A free series under way when the client is started afresh, at each machine that plays one: the award,
-- then `k` free spins asked for; `opened` takes the player from the award to the series.
local function spins_asked(k, opened)
  return function(W)
    local first = #sent(steps.SPIN)
    steps.spin()
    if opened then opened(W) end
    wait_until(function() return #sent(steps.SPIN) >= first + 1 + k end, "free spin " .. k, 60)
  end
end
local MIDWAY = {
  fruit = { outcomes = then_wins({ grid = SCATTERS }, WIN, 12), reach = spins_asked(3, popup_closed) },
  dragon = { outcomes = then_wins({ grid = WAYS_TRIGGER }, WAYS_WIN, 25), reach = spins_asked(3, function()
    wait_for(dragon_choice() .. "/Main/Free0", 45)
    tap(dragon_choice() .. "/Main/Free0")
  end) },
  shz = { outcomes = then_wins({ grid = SHZ_AWARD, free = 5 }, SHZ_WIN, 5), reach = spins_asked(2) },
  csd_free = { outcomes = then_wins({ grid = CSD_AWARD, free = 4 }, CSD_WIN.grid, 4), reach = spins_asked(2) },
}

local returns = {}

-- The lion's and the dragon's phases up to their choice, a sweep of their own.
returns.CHOICE = { CHOICE_SPIN, CHOICE_WAIT }
-- The same phases met as a player meets them less often: the background twice, a client started afresh.
returns.CHOICE_AWAY = { CHOICE_SPIN_TWICE, CHOICE_SHOWN }

-- The cases of the machines of `keys`, in that order.
function returns.of(keys)
  local machines = {}
  for _, key in ipairs(keys) do
    local found
    for _, machine in ipairs(MACHINES) do
      if machine.key == key then found = machine end
    end
    assert(found, "no machine " .. key)
    machines[#machines + 1] = found
  end
  return machines
end

-- A winning spin at each machine of `keys`, for the sweeps of the spin's phases.
local WINS = { csd = CSD_WIN.grid, five = grid({ 1, 2, 3, 4, 5 }, { 9, 9, 9, 3, 3 }, { 6, 7, 8, 1, 2 }) }
function returns.winning(keys)
  local machines = {}
  for _, machine in ipairs(returns.of(keys)) do
    local copy = {}
    for name, value in pairs(machine) do copy[name] = value end
    copy.win = copy.win or WINS[machine.key]
    machines[#machines + 1] = copy
  end
  return machines
end

-- The machines of `keys`, each with the middle of a free series alone for its phase.
function returns.midway(keys)
  local machines = {}
  for _, machine in ipairs(returns.of(keys)) do
    local copy = { spins = false }
    for name, value in pairs(machine) do
      if name ~= "spins" then copy[name] = value end
    end
    local series = MIDWAY[machine.key]
    copy.phases = { { name = "the middle of a free series", outcomes = series.outcomes, reach = series.reach,
                      closes = true } }
    machines[#machines + 1] = copy
  end
  return machines
end

return returns
