-- At every table of the hall, on arrival and back from each way of leaving it with a play under way (a cut of the
-- game's connection, the play's request lost and a cut, 3 s in the background, every message told twice):
-- within a few seconds the player can act (stake, spin, shoot, bid), can leave by the table's own button, and
-- the chips shown are the server's. Each table is checked as its family's own sweeps check it, where the family
-- has a check; the others have theirs below, by mode name. A game that has no check here fails the visit, so
-- that a new table is not passed over. `local way_on = require "app.way_on"`, then `way_on.visit(accepts)` for
-- the tables whose mode `accepts` takes; HALL_TABLE=Slots-30004 runs one table by hand, stopping at its first
-- failure with its screen saved.
local app = require "app.steps"

local way_on = {}

local BACK = 15 -- seconds, for a connection to be back
local ONLY = os.getenv "HALL_TABLE" -- a table's name as the visits print it

local function grouped(thousandths)
  return (tostring(thousandths // 1000):reverse():gsub("(%d%d%d)", "%1,"):reverse():gsub("^,", ""))
end
local function with_cents(thousandths) return ("%s.%02d"):format(grouped(thousandths), thousandths % 1000 // 10) end
local function server() return sandbox.account {}.chips end

-- Each table gives its check of a way on, `check(case)`, `play()`, what the player sets under way just before
-- leaving (a spin, a stake, a shot, a deal), and the requests that the play may send. A table that plays on by
-- itself (a deal of seated players) has no play.

-- Taps `path` and waits for the request `id` to reach the server.
local function sends(path, id)
  local before = #sent(id)
  tap(path)
  wait_until(function() return #sent(id) > before end, "the request of " .. path, 3)
end

-- The slot machines, by room: the family's check, a spin played as a round trip, on the machine's window. A
-- spin left under way ends as it would have, its bonus and its win's banner included, before the next: where
-- it asks the player for a choice (a pop-up to close, a charm to pick, a free series to choose or to play), the
-- check takes the first on offer, as a player would, and waits on, through a bonus that plays by itself for a
-- minute or more. A spin.
local SLOT_WINDOWS = {
  [32001] = { "NLSlotoGame", "NLSlotoWindow" }, [32002] = { "OLSlotoGame", "OLSlotoWindow" },
  [32006] = { "ELMSlotoGame", "ELMSlotoWindow" }, [32004] = { "Sloto13Game", "SlotoWindow" },
  [32005] = { "Sloto13Game", "SlotoWindow" }, [30009] = { "CSDSlotoWindow", "CsdSlotoWindow" },
  [30010] = { "SHZWindow", "ShzWindow" }, [30011] = { "FszWindow", "FszWindow" },
}
local function slot(tile)
  local window, script = table.unpack(SLOT_WINDOWS[tile.room] or { "SlotoGame", "SlotoWindow" })
  local steps = require "games.slots.steps"
  return function(case)
    steps.use { window = window, script = script, scene = scene() }
    steps.expect_way_on(case, 90)
  end, function() sends(window .. "/Bottom/Controls/Spin/SpinButton", steps.SPIN) end, { steps.SPIN }
end

-- The wheels: the family's check, a stake played as a round trip, where the round the check may have to wait
-- for lasts some 40 s. A stake on the table's area.
local function wheel(key)
  return function()
    local steps = require "games.wheels.steps"
    local table = steps.TABLES[key]
    local area = table.window .. "/" .. table.betting .. "/" .. table.area
    local bet = table.join:gsub("JOIN_ROOM", "OWN_BET")
    return function(case) steps.expect_way_on(table, case, 60) end, function()
      if table.chip then tap(table.window .. "/" .. table.chip) end
      sends(area, bet)
    end, { bet }
  end
end

-- The banker tables: the family's check, until the next round's betting. A stake on the table's area.
local function banker(key)
  return function()
    local family = require "games.cards.banker.steps"
    local table = family.TABLES[key]
    local steps = require(table.steps)
    return function(case) family.expect_way_on(table, case, 45) end,
      function() steps.bet(table.chip, table.area) end, { steps.BET }
  end
end

-- The families' own checks, with the time a visit may need to reach its first chance to act.
local function family(steps, least, play, requests)
  return function()
    steps = require(steps)
    local ids = {}
    for i, request in ipairs(requests or {}) do ids[i] = steps[request] end
    return function(case) steps.expect_way_on(case, least) end, play and function() play(steps) end, ids
  end
end
local function fishing(window, mode, cannon)
  return function()
    local steps = require "games.fishing.steps" { window = window, control = mode:lower():gsub("_%d+$", ""),
                                                  mode = mode, cannon = cannon }
    return function(case) steps.expect_way_on(case) end, function()
      for x = 500, 800, 150 do steps.shoot(x, 420) end
    end, { steps.FIRE }
  end
end
local function arcade(machine, request, play)
  return function()
    local steps = require "games.arcade.steps"
    return function(case) steps.expect_way_on(case, machine) end, play, { request }
  end
end

way_on.TABLES = {
  Slots = slot,
  OneLineSlots = slot,
  Arcade = wheel "jssk",
  Mfbs = wheel "mfbs",
  Wxhh = wheel "wxhh",
  Fksg = wheel "fksg",
  Fqzs = wheel "fqzs",
  Zwbs = wheel "zwbs",
  DragonTiger = banker "dragon_tiger",
  BaiRenHHDZ = banker "red_black",
  CowBoy = banker "cowboy",
  BaiRenNiuNiu = banker "niuniu",
  -- The longest round, both sides drawing a third card, lasts some 58 s, and its betting has time for the round
  -- trip in its first 7 s only.
  Baccarat = family("games.cards.baccarat.steps", 60, function(steps) steps.bet(steps.PLAYER, 1, 1, true) end,
                    { "BET" }),
  BlackJack = family("games.cards.blackjack.steps", 40, function(steps)
    steps.bet(1)
    wait_for_sent(steps.BET)
  end, { "BET" }),
  -- A deal, or the draw of a hand dealt before the last return.
  VideoPoker = family("games.cards.videopoker.steps", 10, function(steps)
    if touchable "Videopoker/Chip1" then tap "Videopoker/Chip1" end
    local before = #sent(steps.BET) + #sent(steps.DRAW)
    tap "Videopoker/Deal"
    wait_until(function() return #sent(steps.BET) + #sent(steps.DRAW) > before end, "the deal or the draw", 3)
  end, { "BET", "DRAW" }),
  FightLandlord = family("games.cards.landlord.steps", 20),
  GoldFlower = family("games.cards.gold_flower.steps", 45),
  CatchFish = fishing("CatchFish", "CatchFish", "CatchFishCannon"),
  SeaKing = fishing("SeaKingWindow", "SeaKing", "SeaKingCannon"),
  SeaKing_2 = fishing("SeaKingWindow", "SeaKing_2", "SeaKingCannon"),
  JinChan = fishing("JinChanWindow", "JinChan", "JinChanCannon"),
  NewJinChan = fishing("NewJinChanWindow", "NewJinChan", "NewJinChanCannon"),
  CatchBird = fishing("CatchBirdWindow", "CatchBird", "CatchBirdCannon"),
  Bncf = fishing("BncfWindow", "Bncf", "BncfCannon"),
  -- The machine keeps a round's stakes for the next, and shows the chips less those placed since the last start
  -- that it played: a stake is laid on an empty board only, so that the chips shown after a start that was
  -- lost are the server's.
  Sgju = arcade("fruit", "MSGID_FRUIT_GAME_START", function()
    if text "TotalBet/Value" == "0" then tap "Area0/Button" end
    sends("SgjUWindow/Start", "MSGID_FRUIT_GAME_START")
  end),
  Lhdb = arcade("lhdb", "MSGID_LHDBR_GAME_START", function() sends("BottomView/Start", "MSGID_LHDBR_GAME_START") end),
  HorseRacing = arcade("horse", "MSGID_HORSE_OWN_BET", function() sends("Details/3", "MSGID_HORSE_OWN_BET") end),
}

local function cut_and_back(tile)
  cut(tile.mode)
  wait_until(function() return connected(tile.mode) or not app.in_game() end, "the game's connection", BACK)
end

-- The ways a player leaves a table for a while; `as` names the way whose return a table takes.
way_on.WAYS = {
  { key = "cut", name = "a cut of the game's connection", leave = function(tile) cut_and_back(tile) end },
  -- The play's request lost on the way, as a connection that fails under it loses it, and then the cut.
  { key = "lost", as = "cut", name = "the play's request lost and a cut", played = true,
    before = function(_, requests)
      for _, request in ipairs(requests) do drop_next(request) end
    end,
    leave = function(tile)
      cut_and_back(tile)
      answer_normally()
    end },
  { key = "background", name = "3 s in the background", leave = function() background(3) end },
  -- The play's answers told twice, then for a while everything the server sends unasked.
  { key = "copies", name = "every message told twice", before = function(tile) answer_twice(tile.mode) end,
    leave = function(tile)
      wait(1)
      answer_normally()
      push_twice(tile.mode)
      wait(5)
      answer_normally()
    end },
}

-- The tables that leave for the lobby on such a return, by design: a seated game that knows its players, the
-- seas and the red-and-black table back from the background. Their way on is the lobby, on the server's
-- chips once the game left has ended there, and the table entered again.
local SEAS = { background = true }
way_on.TO_LOBBY = {
  GoldFlower = { cut = true, background = true }, BaiRenHHDZ = { background = true }, CatchFish = SEAS,
  SeaKing = SEAS, SeaKing_2 = SEAS, JinChan = SEAS, NewJinChan = SEAS, CatchBird = SEAS, Bncf = SEAS,
}

local function enter(tile)
  app.back_to_lobby()
  app.enter_game(tile)
  wait(2)
  app.dismiss_windows()
end

local function lobby_way_on(case)
  wait_for_scene("Lobby_Scene", 30)
  wait_for_lobby()
  wait_until(function() return text "MainPage/Chips/Value" == with_cents(server()) end,
             case .. ": the server's chips in the lobby", 15)
end

-- The journeys that visit the tables, each a share of them by mode or by table name; the last visits the rest,
-- slot machines and any game new to the hall among them.
way_on.SHARES = {
  cards = { "DragonTiger", "BaiRenHHDZ", "CowBoy", "BaiRenNiuNiu", "Baccarat", "BlackJack", "VideoPoker",
            "FightLandlord", "GoldFlower" },
  wheels_and_arcade = { "Arcade", "Mfbs", "Wxhh", "Fksg", "Fqzs", "Zwbs", "Sgju", "Lhdb", "HorseRacing" },
  seas = { "CatchFish", "SeaKing", "SeaKing_2", "JinChan", "NewJinChan", "CatchBird", "Bncf" },
}

-- Whether the table of `mode` named `table_name` is of the share `name`; "rest" takes those of no share.
function way_on.of(name)
  return function(mode, table_name)
    for share, modes in pairs(way_on.SHARES) do
      for _, each in ipairs(modes) do
        if each == mode or each == table_name then return share == name end
      end
    end
    return name == "rest"
  end
end

-- Visits every table of the lobby whose mode `accepts` takes (all, without one), in the lobby's order: the
-- journey's share of them (`share_of`).
function way_on.visit(accepts)
  local wrong, visited = {}, 0
  local function check(case, way_on_at)
    local ok, failure = pcall(way_on_at, case)
    if ok then return end
    failure = tostring(failure)
    if not failure:find(case, 1, true) then failure = case .. ": " .. failure end
    -- By hand, a failure stops at the table, so that its screen is saved as it is.
    if ONLY then error(failure, 0) end
    wrong[#wrong + 1] = failure
    print(failure)
  end

  sign_in_as_guest()
  local tiles = {}
  for _, tile in ipairs(app.tables()) do
    local name = app.table_name(tile)
    -- Another journey's, or not asked for by hand.
    if not ((accepts and not accepts(tile.mode, name)) or (ONLY and ONLY ~= name)) then tiles[#tiles + 1] = tile end
  end
  for _, tile in ipairs(share_of(tiles)) do
    local name = app.table_name(tile)
    local make = way_on.TABLES[tile.mode]
    if not make then
      wrong[#wrong + 1] = name .. " has no check of its way on"
    else
      visited = visited + 1
      local way_on_at, play, requests = make(tile)
      local started = now()
      enter(tile)
      check(name .. ", on arrival", way_on_at)
      for _, way in ipairs(way_on.WAYS) do
        if play or not way.played then
          local case = ("%s, after %s"):format(name, way.name)
          if not app.in_game() then enter(tile) end
          if way.before then way.before(tile, requests or {}) end
          if play then check(case .. ": the play before", play) end
          way.leave(tile)
          if (way_on.TO_LOBBY[tile.mode] or {})[way.as or way.key] then
            check(case, lobby_way_on)
            enter(tile)
            check(case .. " and the lobby", way_on_at)
          else
            wait(1)
            check(case, way_on_at)
          end
        end
      end
      answer_normally()
      app.back_to_lobby()
      print(("%s: %.0f s"):format(name, now() - started))
    end
  end
  print(("%d tables"):format(visited))
  expect(wrong, {})
end

return way_on
