-- The dragon machine: three scatter reels and, 5 s later, the choice of the dragons; the chosen dragon's ball
-- and the free games with its wild and the flower's multiplier. Then the double up with its row of suits;
-- leaving during the 5 s wait of another free game starts no spin, and coming back shows the choice at once;
-- the choice stays through a cut connection, and an answer that grants nothing gives it back. A 4:3 screen
-- after the free games.
local steps = require "games.slots.steps"
local grid = steps.grid
local W = steps.LION_WINDOW
local ROOM = "OLSLOTO_WLZB"
local TRIGGER = grid({ 13, 1, 2, 3, 4 }, { 5, 13, 6, 7, 8 }, { 9, 10, 13, 1, 2 })
local FREE_WIN = grid({ 2, 3, 4, 5, 6 }, { 1, 12, 1, 7, 8 }, { 9, 10, 11, 2, 3 })
local WIN = grid({ 2, 3, 4, 5, 6 }, { 1, 1, 1, 7, 8 }, { 9, 10, 11, 2, 3 })
local LOSE = grid({ 1, 2, 3, 4, 5 }, { 6, 7, 8, 9, 10 }, { 11, 1, 2, 3, 4 })
local CHOICE = W .. "/TopCanvas/FDFreeSlotWindow"
local GUESS = W .. "/GuessPanel/Panel"

sandbox.slots_house { quiet = true }
steps.sit_down(steps.DRAGON)
wait(0.5)
shot "slots/dragon-ready"

sandbox.slots { room = ROOM, grid = TRIGGER }
steps.spin()
wait_for(CHOICE .. "/Main/Free0", 25)
wait(0.5)
shot "slots/dragon-choice"
-- Each dragon says what its free game gives, as the lion's cards do; the white one's eight are what is granted.
expect(texts(CHOICE .. "/Main/Offer0"), { "8 FREE GAMES", "x3 x5 x8" })
expect(texts(CHOICE .. "/Main/Offer4"), { "20 FREE GAMES", "x1 x2" })
sandbox.slots { room = ROOM, grid = FREE_WIN, multiplier = 5 }
for _ = 1, 7 do sandbox.slots { room = ROOM, grid = LOSE } end
-- The white dragon, kind 5: the request leaves at the touch.
local before = #sent "MSGID_SLOTO_FREE_TYPE"
tap(CHOICE .. "/Main/Free0")
expect(#sent "MSGID_SLOTO_FREE_TYPE", before + 1)
wait(1.3)
shot "slots/dragon-pick"
wait_for_gone(CHOICE, 6)
wait_until(function() return text(W .. "/FiveDragon_flower/Label") == "X5" end, "the flower", 20)
wait(0.5)
shot "slots/dragon-flower"
wait_for("overFreeSpin/Card/Count", 90)
wait_for_gone("overFreeSpin/Card", 8)
steps.wait_for_idle(15)
wait_for_text(steps.LION_CHIPS, steps.shown_chips(steps.chips_of_the_sandbox()))
-- On a 4:3 screen, with the last free spin's reels.
screen(1024, 768)
wait(0.6)
shot "slots/dragon-4x3"
screen(1334, 750)
wait(0.6)

-- The double up: two suits revealed, then a loss.
sandbox.slots { room = ROOM, grid = WIN }
steps.spin()
wait_for(W .. "/GuessAt/Guess", 20)
wait(0.6)
tap(W .. "/GuessAt/Guess")
wait_for(GUESS .. "/Close", 3)
for _, answer in ipairs { { "Colours/btn_Red", true }, { "Suits/btn_Heitao", true }, { "Colours/btn_Black", false } } do
  sandbox.slots_guess { won = answer[2] }
  tap(GUESS .. "/" .. answer[1])
  wait(1.5)
end
-- After the loss nothing is at stake, and the next stakes say so.
expect({ text(GUESS .. "/Stake/Amount"), text(GUESS .. "/Colours/Next"), text(GUESS .. "/Suits/Next") }, { "0", "0", "0" })
-- The one card stands clear of the stake and of the way out.
expect_apart(GUESS, "Cards/Hidden/Face", "Stake")
expect_apart(GUESS, "Cards/Hidden/Face", "Close")
shot "slots/dragon-guess"
expect(shown(GUESS .. "/History/HistroyList/Suit3"), true)
wait_for_gone(GUESS, 4)
steps.wait_for_idle(20)
wait_for_text(steps.LION_CHIPS, steps.shown_chips(steps.chips_of_the_sandbox()))

-- Leaving during the wait for the choice starts no spin.
sandbox.slots { room = ROOM, grid = TRIGGER }
steps.spin()
steps.wait_past_level_up(W .. "/Machine/Show/TapLayer", 15)
wait(1.5)
local spins = #sent(steps.SPIN)
tap(W .. "/Top/Back")
wait_until(function() return scene() == "Lobby_Scene" end, "the lobby")
wait(6)
expect(#sent(steps.SPIN), spins)

-- The choice waits in the room.
steps.enter(steps.DRAGON)
-- (Its pictures would hold the reels' first random symbols, so it is checked without one.)
wait_for(CHOICE .. "/Main/Free4", 5)
expect(find(CHOICE):GetComponent("FDFreeSlotoWindow").canTouch, true)
cut "Slots"
wait_for_sent(steps.ENTER, 15)
-- Once the room has answered again, the choice is offered anew.
wait(2)
wait_for(CHOICE .. "/Main/Free4", 10)
-- An answer that grants nothing is taken as a lost one: the room, entered again, offers its choice anew.
sandbox.slots_choice { nothing = true }
local entered = #sent(steps.ENTER)
tap(CHOICE .. "/Main/Free4")
wait(1)
expect(#sent(steps.ENTER), entered + 1)
expect(shown(CHOICE .. "/Main/Free4/Checkmark"), true)
expect(shown(CHOICE .. "/Main/Free0/Checkmark"), true)
for _ = 1, 20 do sandbox.slots { room = ROOM, grid = LOSE } end
tap(CHOICE .. "/Main/Free4")
wait_for_gone(CHOICE, 8)
wait_for_sent(steps.SPIN, 10)
