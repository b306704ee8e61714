-- What the slot machines' journeys share: the way to a machine by its room, a spin to its end, and the
-- chips on screen against the sandbox's wallet.
local steps = {}

steps.SPIN = "MSGID_SLOTO_SPIN_REQ"
steps.ENTER = "MSGID_ENTER_SLOTO_REQ"
steps.FRUIT, steps.PLUM = 30004, 30005
steps.CAVE, steps.NIGHT, steps.WEALTH = 30006, 30007, 30008
steps.LION, steps.DRAGON = 32004, 32005
steps.WINDOW = "SlotoGame"
steps.LION_WINDOW = "Sloto13Game"
steps.SCRIPT = "SlotoWindow"
steps.SCENE = "Game_Slots"

-- The machines of the one-line address: their rooms, windows, scripts and scenes.
steps.NINE_LINE = { room = 32001, window = "NLSlotoGame", script = "NLSlotoWindow", scene = "Game_OLSlots" }
steps.ONE_LINE = { room = 32002, window = "OLSlotoGame", script = "OLSlotoWindow", scene = "Game_OLSlots" }
steps.ELIMINATION = { room = 32006, window = "ELMSlotoGame", script = "ELMSlotoWindow", scene = "Game_ALSlots" }
-- Csd, on the classic address, with reels of its own.
steps.CSD = { room = 30009, window = "CSDSlotoWindow", script = "CsdSlotoWindow", scene = "Game_Slots" }
-- Shz, on the classic address, in a scene of its own.
steps.SHZ = { room = 30010, window = "SHZWindow", script = "ShzWindow", scene = "Game_SHZ" }
-- The five-elements machine, on the classic address, in a scene of its own.
steps.FIVE = { room = 30011, window = "FszWindow", script = "FszWindow", scene = "Game_FSB" }

-- Plays `machine` from now on (one of the three above); returns its window's path.
function steps.use(machine)
  steps.WINDOW, steps.SCRIPT, steps.SCENE = machine.window, machine.script, machine.scene
  steps.CHIPS = steps.WINDOW .. "/Top/Me/Chips"
  return steps.WINDOW
end

local function tile_of(room)
  return wait_until(function()
    for _, tile in ipairs(find_all "MainPage/Games/Icon") do
      local cell = tile.parent:GetComponent "ModeItemCell"
      if cell and cell.RoomInfo and cell.RoomInfo.keyId == room then return tile.parent end
    end
  end, "the tile of room " .. room)
end

function steps.tap_room_tile(room)
  local tile = tile_of(room)
  scroll_to(tile)
  tap(tile)
end

-- At the machine of `room`, once the room has answered.
function steps.enter(room)
  steps.tap_room_tile(room)
  if shown "MainPage/Games/Download" then
    wait_for_gone("MainPage/Games/Download", 30)
    steps.tap_room_tile(room)
  end
  wait_until(function() return scene() == steps.SCENE end, "the slot scene")
  steps.wait_for_idle()
end

function steps.sit_down(room, options)
  options = options or {}
  sign_in_as_guest()
  if options.chips then sandbox.account { chips = options.chips } end
  steps.enter(room or steps.FRUIT)
end

-- At every shape of screen the machine's frame stands clear of the control bar and of the jackpot counters.
function steps.expect_frame_clear()
  for _, shape in ipairs(require("app.shapes").SHAPES) do
    screen(shape[1], shape[2])
    frames(2)
    expect_apart(steps.WINDOW, "Machine/Frame", "Bottom/Bar")
    for _, counter in ipairs { "Mini", "Mega", "Monster" } do
      if shown("Jackpots/" .. counter .. "/Frame") then expect_apart(steps.WINDOW, "Machine/Frame", "Jackpots/" .. counter .. "/Frame") end
    end
  end
  screen(1334, 750)
  frames(2)
end

-- The player's plate and the buttons of the top bar stand clear of the jackpot counters that show, on the
-- screen as it is now.
function steps.expect_top_clear()
  local window = find("Top/Me").parent.parent.name
  for _, counter in ipairs { "Mini", "Mega", "Monster" } do
    local frame = "Jackpots/" .. counter .. "/Frame"
    if shown(window .. "/" .. frame) then
      for _, part in ipairs { "Top/Me", "Top/Info", "Top/Back" } do expect_apart(window, part, frame) end
    end
  end
end

function steps.machine() return find(steps.WINDOW):GetComponent(steps.SCRIPT) end

-- The key of the window that shows: the lion and dragon machines have one of their own.
local function window_key()
  return find(steps.LION_WINDOW) and steps.LION_WINDOW or steps.WINDOW
end

function steps.wait_for_idle(seconds)
  wait_until(function()
    local key = window_key()
    local window = find(key)
    local button = find(key .. "/Bottom/Controls/Spin/SpinButton")
    return window and window:GetComponent(key == steps.LION_WINDOW and "SlotoWindow" or steps.SCRIPT):Idle() and button
           and button.activeInHierarchy
           and button:GetComponent("Button").interactable
  end, "the spin button", seconds or 20)
end

function steps.spin()
  tap(window_key() .. "/Bottom/Controls/Spin/SpinButton")
  return wait_for_sent(steps.SPIN)
end

-- Waits for `path`, collecting a level's reward on the way should one come.
function steps.wait_past_level_up(path, seconds)
  wait_until(function()
    if touchable "LevelUp/Card/Collect" then tap "LevelUp/Card/Collect" end
    return shown(path)
  end, path, seconds or 15)
end

function steps.wait_for_toast(words, seconds)
  wait_until(function() return shown("=" .. words) end, "the toast " .. words, seconds or 5)
end

function steps.chips_of_the_sandbox() return sandbox.account {}.chips end

-- The chips a player reads: whole chips grouped by thousands, with two decimals.
function steps.shown_chips(thousandths)
  local whole = tostring(thousandths // 1000):reverse():gsub("(%d%d%d)", "%1,"):reverse():gsub("^,", "")
  return ("%s.%02d"):format(whole, thousandths % 1000 // 10)
end

steps.CHIPS = steps.WINDOW .. "/Top/Me/Chips"
steps.LION_CHIPS = steps.LION_WINDOW .. "/Top/Me/Chips"

-- A spin the server refuses: its text shows, the stake comes back on screen, the wallet keeps it and the
-- machine is ready again.
-- The pay table's pages one after the other, a shot of each named `name` and its number, and back.
-- Where the top bar's buttons lie, before the pay table covers them.
function steps.top_buttons()
  local points = {}
  for _, button in ipairs { "Back", "Settings", "Info" } do points[#points + 1] = touchable(steps.WINDOW .. "/Top/" .. button) end
  return points
end

-- The pay table takes every tap: the way out, the settings and the profile under it do nothing.
function steps.expect_pay_table_takes_taps(points)
  local W, game = steps.WINDOW, scene()
  for _, at in ipairs(points) do
    tap_at(at.x, at.y)
    wait(0.3)
  end
  expect({ scene(), shown "SystemSetting", shown "PlayerInfo", shown(W .. "/PayTable/Close") }, { game, false, false, true })
end

-- Every machine's pays and help close from one place: "BACK TO GAME" at the foot of the screen, in the middle of
-- `root`, the window or the panel that fills the screen.
function steps.expect_help_close_in_place(root, close)
  local box, place = layout_box(root, find(root .. "/" .. close)), { -110, -362, 110, -298 }
  for i = 1, 4 do
    assert(math.abs(box[i] - place[i]) < 0.5, ("%s lies at %s, not at %s"):format(close, describe(box), describe(place)))
  end
end

-- The figures of the three jackpot counters print at one size, the grand's many digits among them.
function steps.expect_jackpots_alike()
  local heights = {}
  for _, counter in ipairs { "Mini", "Mega", "Monster" } do
    local value = steps.WINDOW .. "/Jackpots/" .. counter .. "/Value"
    if shown(value) then heights[#heights + 1] = { counter, field(value, "Label", "printedSize")[2] } end
  end
  for _, other in ipairs(heights) do
    assert(math.abs(other[2] - heights[1][2]) < 0.5,
           ("the %s figure prints %.1f high, the %s one %.1f"):format(other[1], other[2], heights[1][1], heights[1][2]))
  end
end

function steps.pay_pages(pages, name)
  local W = steps.WINDOW
  local under = steps.top_buttons()
  tap(W .. "/Bottom/Controls/PayTable")
  wait_for(W .. "/PayTable/Close")
  wait(0.6)
  steps.expect_help_close_in_place(W, "PayTable/Close")
  steps.expect_pay_table_takes_taps(under)
  for page = 1, pages do
    shot(name .. page)
    if page < pages then
      tap(W .. "/PayTable/Right")
      wait(0.6)
    end
  end
  tap(W .. "/PayTable/Close")
  wait_for_gone(W .. "/PayTable/Close", 5)
end

function steps.refused_spin()
  local chips = steps.chips_of_the_sandbox()
  sandbox.slots_refuse { spin = 10321 }
  steps.spin()
  steps.wait_for_idle(10)
  wait_for_text(steps.CHIPS, steps.shown_chips(chips))
  expect(steps.chips_of_the_sandbox(), chips)
  steps.expect_way_on("a refused spin")
end

-- A spin of `outcome` (as `sandbox.slots` takes it) whose reply is lost with the connection: the room is
-- entered again and the spin asked for again with its id.
function steps.lost_reply(outcome)
  sandbox.slots(outcome)
  sandbox.slots_refuse { lose_reply = true }
  local before = #sent(steps.SPIN)
  local request = steps.spin()
  wait(0.5)
  cut "Slots"
  wait_until(function() return #sent(steps.SPIN) > before + 1 end, "the spin sent again", 30)
  expect(sent(steps.SPIN)[before + 2].iSpinID, request.iSpinID)
end

-- The grid of a screen given row by row from the top.
function steps.grid(top, middle, bottom)
  local cells = {}
  for _, row in ipairs { top, middle, bottom } do
    for _, n in ipairs(row) do table.insert(cells, n) end
  end
  return cells
end

-- The chips the machine shows and counts are the server's.
function steps.expect_chips_of_the_server(why)
  wait_until(function()
    local server = steps.shown_chips(steps.chips_of_the_sandbox())
    return text(steps.CHIPS) == server, ("%s shown, %s held"):format(text(steps.CHIPS), server)
  end, why .. ": the server's chips", 5)
  expect(in_client "return Hall.AccountUtil.PlayerChips", steps.chips_of_the_sandbox(), why .. ": the chips counted")
end

-- What a machine may ask the player for between spins, by path (those beginning with "/" under the machine's
-- window): a level's reward, a pop-up to close, a charm to pick, a free series to choose or to start.
steps.CHOICES = {
  "LevelUp/Card/Collect", "getFreeSpin/Background", "getSlotJackpot/Background", "getSlotBigWin/Background",
  "getSlotMegawin/Background", "/Charm/Panel/Charm1", "/Charm/Panel/Charm2", "/Charm/Panel/Charm3",
  "/Charm/Panel/Charm4", "/Charm/Panel/Charm5", "/TopCanvas/FreeSlotWindow/Free_10",
  "/TopCanvas/FDFreeSlotWindow/Main/Free0", "/NormalSlotPanel/ChoicePanel/shoufen",
  "/Machine/Show/RollPlate/Panel/Start",
}

-- The machine that shows, the lion and dragon machines' own window among them, and its script.
local function shown_machine()
  local W = window_key()
  local window = find(W)
  return W, window and window:GetComponent(W == steps.LION_WINDOW and "SlotoWindow" or steps.SCRIPT)
end

-- Takes the first choice on offer, as a player would; says whether there was one.
local function choose(W)
  for _, choice in ipairs(steps.CHOICES) do
    local at = touchable(choice:sub(1, 1) == "/" and W .. choice or choice)
    if at then
      tap_at(at.x, at.y)
      return choice
    end
  end
end

-- The spin of a way on: automatic spins switched off first (AUTO STOP), a choice on offer taken, then SPIN at
-- a machine at rest, or the free button where a free series waits for it. Gives what it did, or false and why
-- not yet.
local function way_on_spin()
  local W, machine = shown_machine()
  if not machine then return false, "no machine shows" end
  local controls = W .. "/Bottom/Controls/Spin/"
  local app = require "app.steps"
  if app.lit(controls .. "AutoStop") then
    tap(controls .. "AutoStop")
    return false, "automatic spins switched off"
  end
  local chose = choose(W)
  if chose then return false, "took " .. chose end
  if not machine:Idle() then return false, "the machine is not at rest" end
  for _, name in ipairs { "Free", "SpinButton" } do
    if app.lit(controls .. name) then
      local told_before = told "MSGID_SLOTO_SPIN_RES"
      tap(controls .. name)
      return { what = name == "Free" and "a free spin" or "a spin", told = told_before }
    end
  end
  return false, "neither SPIN nor FREE can be touched"
end

-- Its answer shown: the machine at rest again with SPIN or FREE lit, the reels stopped as soon as the answer is
-- in, the choices and pop-ups that the spin brought taken on the way.
local function spin_answered(did)
  local W, machine = shown_machine()
  if not machine then return false, "no machine shows" end
  choose(W)
  local app = require "app.steps"
  local controls = W .. "/Bottom/Controls/Spin/"
  if not machine:Idle() then
    -- Once the server's answer is in, SPIN stops the reels sooner, as a player in a hurry taps it.
    local asked = not did.stopped and did.what == "a spin" and now() - (did.asked or 0) > 0.2
    if asked then did.asked = now() end
    if asked and told "MSGID_SLOTO_SPIN_RES" > did.told and app.lit(controls .. "SpinButton") then
      tap(controls .. "SpinButton")
      did.stopped = true
    end
    return false, "the machine is not at rest"
  end
  if app.lit(controls .. "SpinButton") or app.lit(controls .. "Free") then return true end
  return false, "neither SPIN nor FREE is lit at rest"
end

-- After a return, a refusal or a copy, a round trip within `within` seconds (5): the player spins (or plays the
-- free spin that waits), the spin reaches the server, the machine comes to rest on its result (through a bonus
-- that plays by itself for a minute or more), Back can be touched, and the chips shown are the server's and hold.
function steps.expect_way_on(case, within)
  return require("app.steps").expect_way_on(case, {
    act = way_on_spin,
    request = steps.SPIN,
    answered = spin_answered,
    answer = 120,
    chips = function()
      return text(window_key() .. "/Top/Me/Chips"), steps.shown_chips(steps.chips_of_the_sandbox())
    end,
    within = within,
  })
end

-- The room's word on what it owes the player who entered last: free spins, a free game to choose, marquee
-- chances, and the win at stake for a double-up.
function steps.owed(machine) return sandbox[machine.controls .. "_seat"] {} end

-- A level's reward and the pop-ups that the series and the big wins put up, closed by a tap as a player would.
local POPUPS = { "LevelUp/Card/Collect", "getFreeSpin/Background", "getSlotJackpot/Background", "getSlotBigWin/Background",
                 "getSlotMegawin/Background" }

-- The figure of a text such as "1,260.00" or "140.0".
local function figure(words)
  return tonumber(((words or ""):gsub(",", ""):match("%d+%.?%d*")))
end

-- The free series' closing total that `machine.closing` names (its total's path and, where it has one, its
-- words' path with the spins played), once it shows: what it reads.
local function closing_read(machine, seen)
  if not machine.closing or seen.total then return end
  local total, words = machine.closing.total, machine.closing.words
  if total:sub(1, 1) == "/" then total = steps.WINDOW .. total end
  if shown(total) and text(total) ~= "" then
    seen.total = text(total)
    seen.words = words and text(words) or nil
    local since = machine.closing.since
    if since then seen.since = shown(since:sub(1, 1) == "/" and steps.WINDOW .. since or since) end
  end
end

-- A closing total that showed reads what the series won at the server, and the spins it played; where the
-- series was under way, one shows. Over a series met in its middle (`met`: the series' win and spins at the
-- server when the client came to it), the total is what the spins played since won, and the card says so
-- (`machine.closing.in_part` tells from what was read).
local function expect_closing(machine, seen, why, closes, met)
  if closes and machine.closing then assert(seen.total, why .. ": the free series closed on no total") end
  if not seen.total then return end
  local owed = steps.owed(machine)
  local won, spins = owed.series_win / 1000, owed.series_spins
  if met then
    won, spins = (owed.series_win - met.series_win) / 1000, owed.series_spins - met.series_spins
    assert(machine.closing.in_part(seen),
           ("%s: the total of the spins played since is told as the series' whole (%s)"):format(why, describe(seen)))
  end
  assert(math.abs((figure(seen.total) or -1) - won) < 0.01 * math.max(1, won),
         ("%s: the series' total reads %s, the server paid %.2f"):format(why, seen.total, won))
  if seen.words then
    expect(figure(seen.words), spins, why .. ": the spins of the series, in " .. seen.words)
  end
end

-- Plays out what the room owes until the machine rests with nothing owed: what the player does to end a phase
-- tapped (`machine.finish`, buttons under the window: a free game chosen, a charm picked, a double-up
-- collected), free spins played (the free button pressed where the series waits for it), a marquee ended; a
-- level's reward collected and a pop-up closed on the way. A free series' closing total that shows on the way
-- reads what the series won at the server; `closes` says that a series is under way, whose closing total must show.
-- `met` is the room's word on a series met in its middle; `by_itself` leaves FREE alone: a free game just chosen
-- plays without it, as a player expects.
function steps.play_out(machine, why, seconds, closes, met, by_itself)
  local free = steps.WINDOW .. "/Bottom/Controls/Spin/Free"
  local closing = {}
  wait_until(function()
    closing_read(machine, closing)
    for _, button in ipairs(POPUPS) do
      local at = touchable(button)
      if at then tap_at(at.x, at.y) end
    end
    for _, button in ipairs(machine.finish or {}) do
      local at = touchable(steps.WINDOW .. "/" .. button)
      if at then tap_at(at.x, at.y) end
    end
    local at_rest = steps.machine():Idle()
    local at = at_rest and not by_itself and touchable(free)
    if at then tap_at(at.x, at.y) end
    local owed = steps.owed(machine)
    return at_rest and owed.free == 0 and owed.choice == 0 and owed.mary == 0,
           ("%s owed"):format(describe(owed))
  end, why .. ": the machine at rest with nothing owed", seconds or 180)
  steps.wait_for_idle(10)
  expect_closing(machine, closing, why, closes, met)
end

-- The symbol of the tile that lies in `row` of `reel`, an object with a `SlotsReel`.
local function tile_at(reel, row)
  local cell = field(reel, "SlotsReel", "SymbolPos")[row + 1]
  for _, child in ipairs(reel.children) do
    local tile = child.activeInHierarchy and child:GetComponent "SlotsTile"
    if tile and math.abs(child.localPosition[2] - cell[2]) < 0.5 then return tile:TileType() end
  end
end

-- The reels of a machine that `machine.reads` names ("grid": every cell, "middle": the middle row) rest in
-- their cells on the server's last result (a cascade's last board), and WIN reads its win unless `cells_only`;
-- `win_only`, at any machine, WIN alone.
function steps.expect_last_spin_shown(machine, why, cells_only, win_only)
  if not machine.reads and not win_only then return end
  local owed = steps.owed(machine)
  if win_only then
    assert(owed.win > 0, why .. ": the spin won nothing to show")
    return wait_for_text(steps.WINDOW .. "/Bottom/Controls/Win/Value", steps.shown_chips(owed.win), 5)
  end
  local result = machine.reads == "grid" and owed.board or owed.grid
  local reels = #result // 3
  if machine.reads == "middle" then reels = #result end
  for reel = 1, reels do
    local path = ("%s/Machine/Reels/Reel%d"):format(steps.WINDOW, reel)
    wait_until(function()
      local y = find(path).localPosition[2]
      return math.abs(y) < 0.5, ("reel %d rests %.1f off its cells"):format(reel, y)
    end, why .. ": the reels at rest", 3)
    for row = 0, 2 do
      -- The result runs from the top row; the cells from the bottom.
      local wanted = result[reel + reels * (2 - row)]
      if machine.reads == "middle" then wanted = row == 1 and result[reel] or nil end
      if wanted then
        local got = tile_at(find(path), row)
        assert(got == wanted, ("%s: reel %d row %d shows %s where the server drew %d"):format(why, reel, row, describe(got), wanted))
      end
    end
  end
  if owed.win > 0 and not cells_only then
    wait_for_text(steps.WINDOW .. "/Bottom/Controls/Win/Value", steps.shown_chips(owed.win), 5)
  end
end

-- The free game's choice that a return brings back, made as a player makes it: under it the reels read the
-- spin that brought it, and the free game chosen starts by itself.
function steps.choose_free_game(machine, why)
  local button = steps.WINDOW .. "/" .. machine.choose
  steps.wait_past_level_up(button, 45)
  steps.expect_last_spin_shown(machine, why .. ", under the choice", true)
  wait(0.5)
  local spins = #sent(steps.SPIN)
  tap(button)
  wait_until(function() return #sent(steps.SPIN) > spins end, why .. ": the free game chosen starts by itself", 15)
end

-- Lays the phase's outcomes at `machine`, then losing spins for whatever follows them.
function steps.lay(machine, outcomes)
  local control = sandbox[machine.controls]
  control { room = machine.type, clear = true }
  for _, outcome in ipairs(outcomes or {}) do
    outcome.room = machine.type
    control(outcome)
  end
  for _ = 1, 60 do control { room = machine.type, grid = machine.lose } end
end

-- Every machine plays these: a spin left while its reels roll, and once they have stopped, a winning one
-- where the machine names a win; after a return the reels read the spin and WIN its win.
-- Automatic spins are left once, while an automatic spin's reels roll.
local function automatic()
  local W = window_key()
  hold(W .. "/Bottom/Controls/Spin/SpinButton", 0.8)
  wait_for(W .. "/Bottom/Controls/Spin/AutoList/Counts/10")
  wait(0.3)
  local spins = #sent(steps.SPIN)
  tap(W .. "/Bottom/Controls/Spin/AutoList/Counts/10")
  wait_until(function() return #sent(steps.SPIN) > spins end, "the first automatic spin", 10)
  wait(0.3)
end
local SPIN_PHASES = {
  { name = "the spin", reach = function() steps.spin() end, shows = true, acts = true },
  { name = "its end", reach = function() steps.spin(); wait(2) end, shows = true, acts = true },
}
-- A sweep of its own: every machine's automatic spins, left by a cut and for the background.
steps.AUTOMATIC = { { name = "automatic spins", reach = automatic, ways = { 1, 2 }, acts = true } }
-- Another: a winning spin left while its win is on show, 2 s after it was asked for (its reels at rest, its
-- show under way), by hand and in automatic spins; after a return WIN reads the spin's win.
steps.WIN_ON_SHOW = {
  { name = "its win on show", reach = function() steps.spin(); wait(2) end, ways = { 1, 2 }, shows = "win" },
  { name = "an automatic spin's win on show", reach = function() automatic(); wait(1.7) end, ways = { 1, 2 },
    shows = "win" },
}
local function spin_phases(machine, only)
  local phases = {}
  for _, phase in ipairs(only or SPIN_PHASES) do
    local copy = { outcomes = machine.win and { { grid = machine.win } } or nil }
    for name, value in pairs(phase) do copy[name] = value end
    phases[#phases + 1] = copy
  end
  return phases
end

-- Each player sits once in the room's seats of `window`.
function steps.expect_seated_once(window, why)
  local seen = {}
  for seat = 1, 6 do
    local name = text(window .. "/Seats/Seat" .. seat .. "/Name")
    if name and name ~= "" and shown(window .. "/Seats/Seat" .. seat .. "/Name") then
      assert(not seen[name], ("%s: %s sits twice"):format(why, name))
      seen[name] = true
    end
  end
end

-- The ways of leaving a machine in the middle of a phase, and coming back to it.
steps.RETURNS = {
  { name = "left by cut", returns = true, act = function(machine) cut(machine.server) end },
  { name = "left for 3 s in the background", returns = true, act = function() background(3) end },
  { name = "left by cut, every reply told twice", returns = true, before = function(machine) answer_twice(machine.server) end,
    act = function(machine) cut(machine.server) end, after = function() answer_normally() end },
  { name = "left for 3 s in the background, every reply told twice", returns = true,
    before = function(machine) answer_twice(machine.server) end, act = function() background(3) end,
    after = function() answer_normally() end },
}

-- The client started afresh and back at the machine, as the same player, whatever was under way: what the
-- room owes is all it knows. Gives the room's word on the player's seat when the machine was entered again.
steps.AFRESH = { { name = "the client started afresh", act = function(machine)
  restart()
  sign_in_as_guest()
  steps.tap_room_tile(machine.room)
  if shown "MainPage/Games/Download" then
    wait_for_gone("MainPage/Games/Download", 30)
    steps.tap_room_tile(machine.room)
  end
  wait_until(function() return scene() == steps.SCENE end, "the slot scene")
  wait_for_sent(steps.ENTER)
  return steps.owed(machine)
end } }
-- The client started afresh where the room starts the free series only once the client is back (a free game's
-- choice owed): the series is the client's whole.
steps.AFRESH_BEFORE_SERIES = { name = "the client started afresh",
  act = function(machine) steps.AFRESH[1].act(machine) end }

-- What only the phases that name it by itself in their `ways` meet: the background twice, the second time once
-- the room has been entered again.
steps.TWICE_IN_BACKGROUND = { name = "left for 3 s in the background twice", returns = true,
  act = function()
    local entered = #sent(steps.ENTER)
    background(3)
    wait_until(function() return #sent(steps.ENTER) > entered end, "the room entered again", 30)
    wait(1)
    background(3)
  end }

-- A free spin's reply lost with the connection: the phases of a free series that name `lost` are left this way
-- too.
steps.LOST_FREE_REPLY = { name = "a free spin's reply lost, then cut", returns = true,
  act = function(machine)
    sandbox[machine.controls .. "_refuse"] { lose_reply = true }
    local spins = #sent(steps.SPIN)
    wait_until(function() return #sent(steps.SPIN) > spins end, "the next free spin", 30)
    wait(0.5)
    cut(machine.server)
  end }

-- A free spin that the server never plays, answered twice with what cannot be (free spins below none) and with
-- nothing after: the spin ends as a lost one, the room is entered again, and the series counts it not. Met with
-- the returns by the phases of a free series that name `lost`.
steps.IMPOSSIBLE_FREE_REPLY = { name = "a free spin answered twice with what cannot be", returns = true,
  act = function()
    local body = { iResultId = 10000, iPlayerID = sandbox.account {}.id, itotalFreeSpin = -1, icurrentFreeSpin = -1 }
    reply_next(steps.SPIN, "MSGID_SLOTO_SPIN_RES", body)
    reply_next(steps.SPIN, "MSGID_SLOTO_SPIN_RES", body)
    local spins = #sent(steps.SPIN)
    wait_until(function() return #sent(steps.SPIN) >= spins + 2 end, "the next free spin asked for twice", 30)
  end }

-- The ways that `phase` is met in: all of `ways`, or of the returns only those that the phase names, by their
-- place or as ways of their own (such a phase is met in no other way), and a lost reply where the phase names
-- `lost`.
local function ways_of(phase, ways)
  if not phase.ways then
    if not (phase.lost and ways == steps.RETURNS) then return ways end
    local chosen = { table.unpack(ways) }
    chosen[#chosen + 1] = steps.LOST_FREE_REPLY
    chosen[#chosen + 1] = steps.IMPOSSIBLE_FREE_REPLY
    return chosen
  end
  local chosen = {}
  if ways ~= steps.RETURNS then return chosen end
  for _, place in ipairs(phase.ways) do chosen[#chosen + 1] = type(place) == "table" and place or ways[place] end
  return chosen
end

-- The phase under a server that sends each of its own messages twice: the room's other players spin, one
-- leaves and one sits down.
steps.PUSHED_TWICE = {
  { name = "pushed twice", before = function(machine) push_twice(machine.server) end,
    act = function(machine)
      local house = sandbox[machine.controls .. "_house"]
      house { spin = true }
      house { quiet = false }
      house { leave = true }
      house { quiet = true }
      wait(1)
      answer_normally()
    end },
}

-- The machine plays on after a table of cases: a spin played out on the server's chips, and back to the lobby.
function steps.spin_and_leave(machine)
  steps.lay(machine)
  steps.spin()
  steps.play_out(machine, machine.window .. ", the spin after")
  steps.expect_chips_of_the_server(machine.window .. ", the spin after")
  tap(steps.WINDOW .. "/Top/Back")
  wait_for_scene "Lobby_Scene"
end

-- A table of cases: at each machine of `machines` (its room, room type, window, server, the sandbox's controls,
-- a losing grid and the phases of its own beside the spin), each phase met in each of `ways` (by default
-- `steps.RETURNS`). A phase lays its outcomes and is reached by `reach`; after a way that leaves and comes
-- back, the room has been entered again and nothing the phase names in `gone` is on screen (paths under the
-- window, or checks that say whether it went). Then what the room owes is played out (a free series' closing
-- total, where `closing` names it, reading what the server paid), each player sits once, the machine comes to
-- rest on the server's chips, and the next spin plays. A machine's `win` lays a winning spin for the phases of
-- the spin (`spins = false`: the machine's own phases alone), after which its reels and WIN read the spin
-- (`reads`, `steps.expect_last_spin_shown`; a phase's `shows` asks the same, "cells" the reels alone). A phase
-- that `closes` leaves a free series under way, whose closing total must show (or, at a machine with a
-- `series_total`, WIN read it). After every return the player has a way on (`steps.expect_way_on`): within a
-- few seconds in the phases of the spin (automatic spins among them), and once what the room owes is played
-- out in every phase and every way, a server's copies among them. `only` (such as `steps.AUTOMATIC`) sweeps
-- those phases of the spin in place of the machine's.
-- The journey plays its share of the cases (`share_of`), entering each machine of its share once, for the
-- cases in a row that it holds, and playing on after them.
function steps.sweep(machines, ways, only)
  local cases = {}
  for _, machine in ipairs(machines) do
    local phases = {}
    if machine.spins ~= false or only then
      for _, phase in ipairs(spin_phases(machine, only)) do phases[#phases + 1] = phase end
    end
    for _, phase in ipairs(only and {} or machine.phases or {}) do phases[#phases + 1] = phase end
    for _, phase in ipairs(phases) do
      for _, way in ipairs(ways_of(phase, ways or steps.RETURNS)) do
        cases[#cases + 1] = { machine = machine, phase = phase, way = way }
      end
    end
  end
  sign_in_as_guest()
  cases = share_of(cases)
  for index, each in ipairs(cases) do
    local machine, phase, way = each.machine, each.phase, each.way
    if index == 1 or cases[index - 1].machine ~= machine then
      steps.use(machine)
      steps.enter(machine.room)
    end
    local case = ("%s, %s during %s"):format(machine.window, way.name, phase.name)
    print(case)
    steps.lay(machine, phase.outcomes)
    if phase.before then phase.before() end
    if way.before then way.before(machine) end
    local entered, acted = #sent(steps.ENTER), false
    phase.reach(steps.WINDOW)
    local met = way.act(machine)
    if way.returns then
      wait_until(function() return #sent(steps.ENTER) > entered end, case .. ": the room entered again", 30)
      wait(1.5)
      for _, part in ipairs(phase.gone or {}) do
        if type(part) == "function" then
          local gone, what = part(steps.WINDOW)
          assert(gone, ("%s: %s still shows"):format(case, what))
        else
          assert(not shown(steps.WINDOW .. "/" .. part), ("%s: %s still shows"):format(case, part))
        end
      end
      -- Within a few seconds of a return in automatic spins, the player stops them and plays a spin of his
      -- own, which is the case's way on; a spin that the reels are to show again is first played out and
      -- read, below.
      if phase.acts and not phase.shows then
        steps.expect_way_on(case, 15)
        acted = true
      end
      if phase.chooses then steps.choose_free_game(machine, case) end
    end
    steps.play_out(machine, case, phase.settles, phase.closes, met, phase.chooses and way.returns)
    if way.after then way.after(machine) end
    -- What the phase left shows before the way on plays its own spin.
    if way.returns and phase.shows then
      steps.expect_last_spin_shown(machine, case, phase.shows == "cells", phase.shows == "win")
    end
    if phase.closes and machine.series_total then
      -- A series met in its middle closes on no total: WIN reads its last spin's win.
      local owed = steps.owed(machine)
      local total = steps.shown_chips(met and owed.win or machine.series_total(owed))
      local what = met and "the last free spin's win " or "the free series' total "
      wait_until(function()
        local shown = text(steps.WINDOW .. "/Bottom/Controls/Win/Value")
        return shown == total, ("WIN reads %s"):format(describe(shown))
      end, case .. ": " .. what .. total .. " in WIN", 5)
    end
    steps.expect_seated_once(steps.WINDOW, case)
    steps.expect_chips_of_the_server(case)
    if not acted then steps.expect_way_on(case) end
    if index == #cases or cases[index + 1].machine ~= machine then steps.spin_and_leave(machine) end
  end
end

return steps
