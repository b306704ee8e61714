-- The five-elements machine from the lobby: a line of wilds taking the symbol after them, a wild beside
-- two elements that makes no line, and three elements that open the bonus with the server's steps, two of
-- which earn the gold all-same board; the chips against the wallet after each spin. Then a refused spin,
-- a lost reply and a cut connection, at 4:3, and the lobby's kick in the middle of a bonus.
local steps = require "games.slots.steps"
local grid = steps.grid
local W = steps.use(steps.FIVE)

sandbox.slots_house { quiet = true }
steps.sit_down(steps.FIVE.room)

local function machine() return steps.machine() end
local judges = 0
local function judged(lines)
  wait_until(function() return machine():Judged() > judges end, "the line judge", 20)
  judges = machine():Judged()
  expect(machine():LinesWon(), lines)
end
local function settled(seconds)
  steps.wait_for_idle(seconds or 25)
  wait_for_text(steps.CHIPS, steps.shown_chips(steps.chips_of_the_sandbox()))
end

-- Three wilds lead the middle line into two 3s: one run of five 3s, and the line shows with its boxes.
local TOP, BOTTOM = { 1, 2, 3, 4, 5 }, { 6, 7, 8, 1, 2 }
sandbox.slots { room = "SLOTO_FSZ", grid = grid(TOP, { 9, 9, 9, 3, 3 }, BOTTOM) }
steps.spin()
judged(1)
wait_for(W .. "/Machine/Reels/Normal/Lines/Line1")
wait(0.3)
shot "five/wild-line"
settled()

-- A wild before two elements completes nothing, and two elements open no bonus.
sandbox.slots { room = "SLOTO_FSZ", grid = grid(TOP, { 9, 10, 10, 1, 2 }, BOTTOM) }
steps.spin()
judged(0)
settled()
expect(machine():BonusesPlayed(), 0)
shot "five/wild-and-elements"

local ELEMENTS = grid({ 14, 2, 3, 4, 5 }, { 7, 1, 12, 5, 6 }, { 6, 7, 8, 1, 11 })

-- Metal, water and fire anywhere: the elements are framed, and a second later the bonus plays the server's
-- five steps; metal's three bells and earth's three tigers earn the gold board, played in that order.
sandbox.slots { room = "SLOTO_FSZ", grid = ELEMENTS,
                elements = { { 8, 8, 8 }, { 2, 5, 7 }, { 3, 3, 4 }, { 1, 1, 6 }, { 2, 2, 2 } } }
steps.spin()
judged(0)
wait_for(W .. "/Machine/Reels/Normal/Columns/Column1/Cell1/kuangEffect")
shot "five/elements-framed"
wait_for(W .. "/Machine/Bonus/Roll", 5)
local bonus = find(W .. "/Machine/Bonus"):GetComponent "FiveElementsPanel"
expect(bonus:Steps(), 5)
expect(shown(W .. "/Machine/Bonus/Titles/Title0/Lit"), true)
expect(shown(W .. "/Machine/Bonus/Titles/Title1/Lit"), false)
wait_until(function() return bonus.Step == 1 end, "the metal step", 10)
shot "five/bonus-metal"
wait_for(W .. "/Machine/Bonus/AllSame", 30)
local board = find(W .. "/Machine/Bonus/AllSame"):GetComponent "SpeciallSlotPanel"
expect(board.curElementID, 8)
wait_until(function() return board:Played() == 1 end, "the bells' board", 30)
expect(board.curElementID, 2)
wait_until(function() return board:Played() == 2 or not shown(W .. "/Machine/Bonus") end, "the tigers' board", 30)
settled(10)
expect(machine():BonusesPlayed(), 1)

-- The same without the server's steps: the window builds its own, whose fourth step earns a board of 4s.
sandbox.slots { room = "SLOTO_FSZ", grid = ELEMENTS, elements = false }
steps.spin()
judged(0)
wait_for(W .. "/Machine/Bonus/AllSame", 30)
board = find(W .. "/Machine/Bonus/AllSame"):GetComponent "SpeciallSlotPanel"
expect(board.curElementID, 4)
wait_until(function() return board:Complete() end, "the board all in gold", 20)
-- The board's title hides the machine's name under its own plaque.
expect(drawn_above(W .. "/Machine/Bonus/AllSame/Crest/Plaque", W .. "/Machine/Crest/Name"), true)
shot "five/gold-board"
settled(40)
expect(machine():BonusesPlayed(), 2)

-- The pays: the seals, the elements and their bonus, the lines.
steps.pay_pages(3, "five/pays-")

-- A spin the server refuses: its text shows, the stake comes back on screen and the machine is ready again.
steps.refused_spin()
-- The way on after it spun once more.
judges = machine():Judged()

-- A reply lost with the connection: the room is entered again, the spin asked for again with its id, and
-- its stored result plays out, at 4:3.
screen(1024, 768)
steps.lost_reply { room = "SLOTO_FSZ", grid = grid(TOP, { 9, 9, 9, 3, 3 }, BOTTOM) }
judged(1)
settled()
shot "five/after-cut-4x3"

-- The lobby's kick takes the player back, also in the middle of a bonus, whose steps end with the machine.
sandbox.slots { room = "SLOTO_FSZ", grid = ELEMENTS }
steps.spin()
wait_for(W .. "/Machine/Bonus/Roll", 20)
push("Slots", "MSGID_KICKOUTPLAYER_TO_LOBBY", {})
wait_for_scene "Lobby_Scene"
wait(4)
expect(find(W), nil)
