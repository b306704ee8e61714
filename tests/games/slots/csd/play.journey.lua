-- Csd from the lobby: a plain line win, the gold wilds of the top row filling their columns with
-- firecrackers, two scatters that keep the rest of the reels waiting, and the coin shower of a win of 45
-- times the bet; the chips against the wallet after each spin. Then a tap that skips a show, the pays, a
-- refused spin, and a lost reply and a cut connection, at 4:3.
local steps = require "games.slots.steps"
local grid = steps.grid
local W = steps.use(steps.CSD)
local CELLS = W .. "/Machine/Reels/columns/"

sandbox.slots_house { quiet = true }
steps.sit_down(steps.CSD.room)
shot "csd/ready"

local function loader() return find("Slots"):GetComponent "CsdGameLoader" end
local judges = 0
local function judged(lines)
  wait_until(function() return loader():Judged() > judges end, "the line judge", 20)
  judges = loader():Judged()
  expect(loader():LinesWon(), lines)
end
local function settled()
  steps.wait_for_idle(25)
  wait_for_text(steps.CHIPS, steps.shown_chips(steps.chips_of_the_sandbox()))
end

-- Three of symbol 2 on the middle line from the left: 50 times the bet per line, with a shower of coins.
sandbox.slots { room = "OLSLOTO_Csd", grid = grid({ 3, 4, 5, 6, 7 }, { 2, 2, 2, 8, 9 }, { 5, 6, 7, 8, 3 }) }
steps.spin()
judged(1)
wait(0.3)
shot "csd/line-win"
wait_until(function() return shown(W .. "/TopCanvas/Coins") end, "the coin shower", 5)
settled()
wait_for_text(W .. "/Bottom/Controls/Win/Value", "5.00", 5)

-- Gold wilds top the first and third columns: both turn gold, and every line pays the symbol of its second
-- column through them.
sandbox.slots { room = "OLSLOTO_Csd", grid = grid({ 11, 3, 11, 4, 5 }, { 6, 7, 8, 9, 6 }, { 7, 8, 9, 3, 4 }) }
steps.spin()
wait_until(function() return shown(W .. "/Machine/Fires/Fire1/Firecrackers") end, "the firecrackers", 15)
wait(0.5)
shot "csd/gold-wilds"
judged(9)
expect(find(CELLS .. "Column1/Cell3/Image"):GetComponent("Sprite").spriteName, find(CELLS .. "Column1/Cell1/Image"):GetComponent("Sprite").spriteName)
settled()

-- Two scatters in the first two columns: every cell still to come waits under a cover, which goes as the
-- cell shows.
sandbox.slots { room = "OLSLOTO_Csd", grid = grid({ 10, 10, 3, 4, 5 }, { 6, 7, 8, 9, 6 }, { 7, 8, 9, 3, 4 }) }
steps.spin()
wait_until(function() return shown(CELLS .. "Column3/Cell1/Waiting") end, "the anticipation", 15)
shot "csd/two-scatters"
judged(0)
expect(shown(CELLS .. "Column5/Cell3/Waiting"), false)
settled()

-- Three lines of 3s, 4s and 5s: 45 times the bet per line, the least that showers coins.
sandbox.slots { room = "OLSLOTO_Csd", grid = grid({ 4, 4, 4, 6, 7 }, { 3, 3, 3, 8, 9 }, { 5, 5, 5, 7, 6 }) }
steps.spin()
judged(3)
expect(steps.machine():IsWinBigger5(), 0)
wait_until(function() return shown(W .. "/TopCanvas/Coins") end, "the coin shower at 45 times the bet", 8)
wait(0.8)
shot "csd/coin-shower"
settled()

-- A tap once the lines are judged skips the show and starts the next spin half a second later.
sandbox.slots { room = "OLSLOTO_Csd", grid = grid({ 9, 9, 9, 6, 7 }, { 3, 4, 5, 8, 2 }, { 5, 6, 7, 7, 6 }) }
sandbox.slots { room = "OLSLOTO_Csd", grid = grid({ 3, 4, 5, 6, 7 }, { 6, 7, 8, 9, 3 }, { 7, 8, 9, 3, 4 }) }
steps.spin()
judged(1)
tap(W .. "/Machine/Player/TapLayer")
wait_for_sent(steps.SPIN, 3)
judged(0)
settled()

-- The pays: a drag of less than 100 keeps the page, a longer one to the left turns it; the dots under the
-- pages light the page shown.
tap(W .. "/Bottom/Controls/PayTable")
wait_for(W .. "/Help")
local help = find(W .. "/Help/View"):GetComponent "CsdHelpPanel"
help:Drag(-99)
wait(0.6)
expect(help.curIdx, 1)
expect(help:LitPage(), 1)
help:Drag(-150)
wait(0.6)
expect(help.curIdx, 2)
expect(help:LitPage(), 2)
shot "csd/help"
help:Drag(120)
help:Drag(120)
wait(0.6)
expect(help.curIdx, 1)
expect(help:LitPage(), 1)
steps.expect_help_close_in_place(W, "Help/closeBtn")
tap(W .. "/Help/closeBtn")
wait_for_gone(W .. "/Help")

-- A spin the server refuses: its text shows, the stake comes back on screen and the machine is ready again.
steps.refused_spin()
-- The way on after it spun once more.
judges = loader():Judged()

-- A reply lost with the connection: the room is entered again, the spin asked for again with its id, and
-- its stored result plays out, at 4:3.
screen(1024, 768)
steps.lost_reply { room = "OLSLOTO_Csd", grid = grid({ 9, 9, 9, 6, 7 }, { 3, 4, 5, 8, 2 }, { 5, 6, 7, 7, 6 }) }
judged(1)
settled()
shot "csd/after-cut-4x3"

-- Back from the background the room is entered again, and the machine is as it was.
local entered = #sent(steps.ENTER)
background(5)
wait_until(function() return #sent(steps.ENTER) > entered end, "the room entered again", 10)
settled()
