-- The fishing tables as the journeys that sweep them all play them, and the sweep that leaves each at each
-- moment of a catch, of a boss, of a tide and of a gun lent: `local sweeps = require "games.fishing.sweeps"`.
local sweeps = {}

sweeps.TABLES = {
  catchfish = { steps = "games.fishing.catchfish.steps", mode = "CatchFish", window = "CatchFish",
                cannon = "CatchFishCannon", control = "catchfish", small = "CLOWNFISH" },
  seaking = { steps = "games.fishing.seaking.steps", mode = "SeaKing", window = "SeaKingWindow",
              cannon = "SeaKingCannon", control = "seaking", small = "CLOWNFISH", lends = true },
  jinchan = { steps = "games.fishing.jinchan.steps", mode = "JinChan", window = "JinChanWindow",
              cannon = "JinChanCannon", control = "jinchan", small = "GOLDFISH" },
  newjinchan = { steps = "games.fishing.newjinchan.steps", mode = "NewJinChan", window = "NewJinChanWindow",
                 cannon = "NewJinChanCannon", control = "newjinchan", small = "MOONLET" },
  catchbird = { steps = "games.fishing.catchbird.steps", mode = "CatchBird", window = "CatchBirdWindow",
                cannon = "CatchBirdCannon", control = "catchbird", small = "SPARROW" },
  bncf = { steps = "games.fishing.bncf.steps", mode = "Bncf", window = "BncfWindow", cannon = "BncfCannon",
           control = "bncf", small = "SPARROW" },
}
sweeps.ORDER = { "catchfish", "seaking", "jinchan", "newjinchan", "catchbird", "bncf" }

-- Seated: the player's card shows (a gun that the server has lent stands in the cannon's place).
function sweeps.sit(at)
  sandbox[at.control] { calm = true, luck = 0 }
  enter_game(at.mode)
  wait_for(at.window .. "/Seat0/Player")
  wait(1)
end

local function lobby_chips()
  local chips = sandbox.account {}.chips
  local whole = tostring(chips // 1000):reverse():gsub("(%d%d%d)", "%1,"):reverse():gsub("^,", "")
  return ("%s.%02d"):format(whole, chips % 1000 // 10)
end

-- The moments at which a table is left: each leads up to its moment and gives what the return is checked
-- against. A boss's speed change leaves during its warning, its arrival as it comes (at Sea King, on its
-- way to the stage), and a tide as its fish swim in; each of these leaves the table afterwards, so that the
-- next begins on a fresh sea. At a table whose server lends guns, one is lent and not fired yet.
local MOMENTS = {
  { name = "shots in flight",
    lead = function(at, steps)
      local _, gid = steps.place(steps[at.small], 640, 400)
      steps.shoot(640, 400)
      return { gid = gid }
    end },
  { name = "a catch",
    lead = function(at, steps)
      sandbox[at.control] { luck = 10000 }
      local fish, gid = steps.place(steps[at.small], 640, 400)
      steps.shoot(640, 400)
      wait_for_gone(fish, 6)
      sandbox[at.control] { luck = 0 }
      return { gid = gid, caught = true }
    end },
  { name = "a boss's speed change", event = "boss", after = 0.5 },
  { name = "a boss's arrival", event = "boss", after = 4.5 },
  { name = "a tide", event = "tide", after = 5 },
}
-- A gun lent and not fired yet; one whose shot the server took while its answer was lost in the cut or with
-- nothing after, or was answered with a heading that is no number, so that the server lends it no more; one
-- whose lending is told again a second after its shot flew, which the server no longer lends either; and one
-- whose request was lost, so that the server lends it still and the gun, told again, fires by itself 10 s
-- after. A table that is not left (`stay`) asks the server by itself once no answer of the gun's can be taken.
local GUNS = {
  { name = "drill", lent = "drill", gun = "SuperGun/DrillCrab", fire = "SuperGun/Fire",
    request = "MSGID_CATCHFISH_SUPER_FIRE_REQ", shows = "Fishes/Drill*", lending = "MSGID_CATCHFISH_SUPER_BGIN_RES" },
  { name = "electric storm", lent = "eel", gun = "ElecStorm/EelGun", fire = "ElecStorm/Fire",
    request = "MSGID_CATCHFISH_ELECSTORM_FIRE_REQ", shows = "Seat0/ElecStorm/Discharge",
    lending = "MSGID_CATCHFISH_ELECSTORM_BGIN_RES" },
}
for _, gun in ipairs(GUNS) do
  local function with(fields)
    local moment = {}
    for key, value in pairs(gun) do moment[key] = value end
    for key, value in pairs(fields) do moment[key] = value end
    return moment
  end
  MOMENTS[#MOMENTS + 1] = with { name = "a lent " .. gun.name }
  MOMENTS[#MOMENTS + 1] = with { name = "a lent " .. gun.name .. " whose shot was taken, its answer lost",
                                 lost = "answer", ways = { "cut", "stay" }, within = 6 }
  MOMENTS[#MOMENTS + 1] = with { name = "a lent " .. gun.name .. " whose shot was taken, its answer refused",
                                 lost = "spoilt", ways = { "stay" } }
  MOMENTS[#MOMENTS + 1] = with { name = "a lent " .. gun.name .. " told again after its shot flew",
                                 lost = "told again", ways = { "stay" }, within = 16 }
  MOMENTS[#MOMENTS + 1] = with { name = "a lent " .. gun.name .. " whose request was lost", lost = "request",
                                 ways = { "cut" } }
end
-- A fire storm whose end the server tells while the connection is down (the server out of reach for a while),
-- and one that runs on after the return, which the server tells again after the join and ends in its time.
MOMENTS[#MOMENTS + 1] = { name = "a fire storm that ends while the connection is down", storm = 1, down = 1.5,
                          ways = { "cut" } }
MOMENTS[#MOMENTS + 1] = { name = "a fire storm that runs on", storm = 9, ways = { "cut" } }
for _, moment in ipairs(MOMENTS) do
  if moment.storm then
    moment.lead = function(at)
      sandbox[at.control .. "_event"] { name = "firestorm", seconds = moment.storm }
      wait_for(at.window .. "/Seat0/StormTimer/Tens")
      return { storm = moment.storm, from = now(), down = moment.down }
    end
  elseif moment.lent then
    moment.lead = function(at)
      sandbox[at.control .. "_event"] { name = moment.lent }
      local seat = at.window .. "/Seat0/"
      wait_for(seat .. moment.gun)
      if not moment.lost then return { lent = moment } end
      if moment.lost == "answer" then sandbox[at.control] { lose_lent_shot = true } end
      if moment.lost == "spoilt" then sandbox[at.control] { spoil_lent_shot = true } end
      if moment.lost == "request" then drop_next(moment.request) end
      local shots = #sent(moment.request)
      tap(seat .. moment.fire)
      if moment.lost ~= "request" then
        wait_until(function() return #sent(moment.request) > shots end, moment.name .. ": the shot", 3)
        if moment.lost == "told again" then
          wait_for(moment.shows)
          wait(1)
          push(at.mode, moment.lending, { iPlayerID = sandbox.account {}.id })
        end
        return {}
      end
      wait(0.5)
      return { lent = moment, by_itself = true }
    end
  elseif moment.event then
    moment.lead = function(at, steps)
      steps.place(steps[at.small], 640, 400)
      sandbox[at.control .. "_event"] { name = moment.event }
      wait(moment.after)
      return { sea_event = true }
    end
  end
end

local STEP = 0.1 -- seconds

-- Back at the table after a return: every fish that the server has is there, those on their way to the stage
-- by the time they swim in, and no banner of what was under way is up.
local function expect_the_servers_sea(at, case)
  local missing = {}
  for _, gid in ipairs(sandbox[at.control .. "_sea"] {}.swimming) do
    if #find_all("Fishes/*_" .. gid) == 0 then missing[gid] = true end
  end
  -- One that has left the server meanwhile is no fault.
  local sea = sandbox[at.control .. "_sea"] {}
  for _, gid in ipairs(sea.swimming) do expect(missing[gid], nil, case .. ": the server's fish " .. gid) end
  expect(field(at.window, "FishingWindow", "banners"), 0, case .. ": banners of what was under way")
  -- A boss on its way comes when the server has it, and not before (give or take a step of the server's
  -- clock): until then no shot can be into it.
  for _, gid in ipairs(sea.staged) do
    local what = case .. ": the boss on its way " .. gid
    local early
    wait_until(function()
      local staged = false
      for _, other in ipairs(sandbox[at.control .. "_sea"] {}.staged) do staged = staged or other == gid end
      if staged and #find_all("Fishes/*_" .. gid) > 0 then early = early or now() end
      if staged and early and now() - early > STEP then error(what .. " swims before the server has it", 0) end
      return not staged
    end, what .. " at the server", 16)
    wait_until(function() return #find_all("Fishes/*_" .. gid) > 0 end, what, 16)
  end
end

-- A gun lent and not fired before the return stands in the cannon's place, and its button fires it; one told
-- again after a request that was lost fires by itself, 10 s after the join.
local function expect_the_lent_gun(at, case, lent, by_itself, joined)
  local seat = at.window .. "/Seat0/"
  wait_until(function() return shown(seat .. lent.gun) end, case .. ": the gun lent", 3)
  local shots = #sent(lent.request)
  if by_itself then
    wait_until(function() return #sent(lent.request) > shots end, case .. ": the lent gun's shot by itself",
               joined + 11 - now())
    assert(now() - joined > 9, case .. ": the lent gun fired by itself before its 10 s")
  else
    tap(seat .. lent.fire)
  end
  wait_until(function() return #sent(lent.request) > shots end, case .. ": the lent gun's shot", 3)
  wait_for(lent.shows)
  wait_until(function() return shown(seat .. at.cannon) end, case .. ": the cannon back", 6)
  wait(1)
end

-- A fire storm that the server still runs is the seat's again after the join, and ends in its time; one that
-- ended while the connection was down is over: the storm's cannon and countdown are gone and the level moves
-- again.
local function expect_the_servers_storm(at, case, led)
  local seat = at.window .. "/Seat0"
  local function storming() return field(seat, "SeaKingPlayer", "iFireStrom") end
  if now() < led.from + led.storm - 1 then
    wait_until(storming, case .. ": the storm that runs on, after the join", 3)
    wait_until(function() return not storming() end, case .. ": the storm's end", led.from + led.storm + 2 - now())
  end
  wait_until(function() return not storming() end, case .. ": the storm over", 1)
  expect(shown(seat .. "/StormTimer/Tens"), false, case .. ": the storm's countdown")
  local price = text(seat .. "/Price/Value")
  tap(seat .. "/Stronger")
  wait_until(function() return text(seat .. "/Price/Value") ~= price end, case .. ": the level moves", 2)
  tap(seat .. "/Weaker")
  wait_for_text(seat .. "/Price/Value", price, 2)
end

-- Each table left by a cut and for 3 s in the background at each moment: after a cut the table joins again on
-- the server's sea (no fish twice, the caught one gone, every one it has there) and chips, and back from the
-- background the lobby shows the server's chips and the table its sea; then a shot catches and pays once.
-- `only`, a pattern, keeps the moments whose names it finds, for a run by hand.
function sweeps.sweep(names, only)
  preferences { CatchFishDesc = 1 }
  sign_in_as_guest()
  for _, name in ipairs(names) do
    local at = sweeps.TABLES[name]
    local steps = require(at.steps)
    sweeps.sit(at)
    for _, moment in ipairs(MOMENTS) do
      local skipped = only and not moment.name:find(only)
      local lends = moment.lent or moment.storm
      for _, way in ipairs((skipped or lends and not at.lends) and {} or moment.ways or { "cut", "background" }) do
        local case = ("%s, left by %s with %s"):format(at.mode, way, moment.name)
        local led = moment.lead(at, steps)
        local joined
        if way == "stay" then
          joined = now()
        elseif way == "cut" then
          local joins = #sent "MSGID_CATCHFISH_JOIN_ROOM_REQ"
          if led.down then refuse(at.mode) end
          cut(at.mode)
          if led.down then
            -- The server is out of reach for a while, and the player tries again.
            wait_for "OperaPopUp/Confirm"
            wait(led.down)
            accept(at.mode)
            tap "OperaPopUp/Confirm"
          end
          wait_until(function() return #sent "MSGID_CATCHFISH_JOIN_ROOM_REQ" > joins end, case .. ": the join", 15)
          joined = now()
          wait(1.5)
          local seen = {}
          for _, swimming in ipairs(find_all "Fishes/*_*") do
            expect(seen[swimming.name], nil, case .. ": " .. swimming.name .. " twice")
            seen[swimming.name] = true
          end
          if led.caught then expect(shown("Fishes/*_" .. led.gid), false, case .. ": the fish caught") end
          steps.expect_chips_of_the_sandbox()
        else
          background(3)
          wait_for_lobby()
          wait_for_text("MainPage/Chips/Value", lobby_chips(), 5)
          sweeps.sit(at)
        end
        if led.storm then expect_the_servers_storm(at, case, led) end
        expect_the_servers_sea(at, case)
        -- The lent gun first, for the way on fires the cannon.
        if led.lent then
          expect_the_lent_gun(at, case, led.lent, led.by_itself, joined)
          steps.expect_chips_of_the_sandbox()
        end
        steps.expect_way_on(case, moment.within or led.sea_event and 8 or 5)
        if led.sea_event then
          steps.expect_chips_of_the_sandbox()
          tap(at.window .. "/Back")
          wait_for_lobby()
          sweeps.sit(at)
        end
      end
    end
    -- The next shot catches and pays once.
    sandbox[at.control] { luck = 10000 }
    local fish = steps.place(steps[at.small], 640, 400)
    steps.shoot(640, 400)
    wait_for_gone(fish, 6)
    wait(3)
    steps.expect_chips_of_the_sandbox()
    sandbox[at.control] { luck = 0 }
    tap(at.window .. "/Back")
    wait_for_lobby()
  end
end

return sweeps
