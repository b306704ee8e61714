-- The lion machine: three scatter reels bring the lion's roar, the firecrackers of the entry and the choice of
-- the free game; the chosen lion's colour shows on the wild, the free games run in their own look with the
-- multiplier, and the machine goes back to its normal look at the end. Leaving and coming back during a free
-- game shows the free look again without the entry.
local steps = require "games.slots.steps"
local grid = steps.grid
local W = steps.LION_WINDOW
local ROOM = "OLSLOTO_WSZB"
local TRIGGER = grid({ 13, 1, 2, 3, 4 }, { 5, 13, 6, 7, 8 }, { 9, 10, 13, 1, 2 })
local FREE_WIN = grid({ 2, 3, 4, 5, 6 }, { 1, 12, 1, 7, 8 }, { 9, 10, 11, 2, 3 })
local LOSE = grid({ 1, 2, 3, 4, 5 }, { 6, 7, 8, 9, 10 }, { 11, 1, 2, 3, 4 })
local CHOICE = W .. "/TopCanvas/FreeSlotWindow"

local function center() return find(W .. "/Scene"):GetComponent "GameCenter" end

sandbox.slots_house { quiet = true }
steps.sit_down(steps.LION)
wait(0.5)
shot "slots/lion-ready"
expect(find(W .. "/Machine/Effects/LionAt/Lion") ~= nil, true)

sandbox.slots { room = ROOM, grid = TRIGGER }
steps.spin()
wait_until(function() return center().lionAnimation == "newAnimation_2" end, "the lion's roar", 15)
wait(0.8)
shot "slots/lion-roar"
wait_for(W .. "/Machine/Effects/EnterFree", 15)
wait(0.8)
shot "slots/lion-entry"
wait_for(CHOICE .. "/Free_10", 6)
wait(0.5)
shot "slots/lion-choice"
-- The wild takes the chosen lion's colour at the touch; the request leaves 1.5 s later.
tap(CHOICE .. "/Free_10")
expect(find(CHOICE):GetComponent("FreeSlotWindow").lionType, 18)
wait(0.4)
shot "slots/lion-chosen"
local sent_before = #sent "MSGID_SLOTO_FREE_TYPE"
wait_for_sent("MSGID_SLOTO_FREE_TYPE", 3)
expect(#sent "MSGID_SLOTO_FREE_TYPE" >= sent_before, true)
sandbox.slots { room = ROOM, grid = FREE_WIN, multiplier = 8 }
for _ = 1, 9 do sandbox.slots { room = ROOM, grid = LOSE } end
-- The free look comes with the first free spin, whose reels turn: its picture waits for the multiplier.
wait_for_gone(CHOICE, 5)
expect(find(W .. "/Machine/Effects/LionAt/Lion") ~= nil, true)
wait_until(function() return center().multiplierAnimation == "8" end, "the multiplier", 15)
wait(0.8)
shot "slots/lion-multiplier"
wait_for("overFreeSpin/Card/Count", 90)
wait(0.8)
shot "slots/lion-free-over"
wait_for_gone("overFreeSpin/Card", 8)
steps.wait_for_idle(15)
wait(0.5)
shot "slots/lion-back"
expect(center().multiplierAnimation, "")
wait_for_text(steps.LION_CHIPS, steps.shown_chips(steps.chips_of_the_sandbox()))

-- A second free game, left after its first spin: coming back shows the free look and no entry.
sandbox.slots { room = ROOM, grid = TRIGGER }
steps.spin()
wait_for(CHOICE .. "/Free_25", 25)
tap(CHOICE .. "/Free_25")
for _ = 1, 25 do sandbox.slots { room = ROOM, grid = LOSE } end
wait_for_sent("MSGID_SLOTO_FREE_TYPE", 3)
wait_for_gone(CHOICE, 5)
wait_for_sent(steps.SPIN, 10)
wait(1)
tap(W .. "/Top/Back")
wait_until(function() return scene() == "Lobby_Scene" end, "the lobby")
steps.enter(steps.LION)
wait(0.5)
expect(center().multiplierAnimation ~= "", true)
expect(find(W .. "/Machine/Effects/EnterFree"), nil)

-- The pays open the machine's help, which closes where every machine's pays close, and takes the pager with it.
tap(W .. "/Bottom/Controls/PayTable")
wait_for("HelpPanel/closeBtn", 3)
wait(0.6)
shot "slots/lion-help"
steps.expect_help_close_in_place("HelpPanel", "closeBtn")
tap "HelpPanel/closeBtn"
wait_for_gone("HelpPanel/closeBtn", 3)
wait_for_gone(W .. "/PayTable/Holder", 3)

-- Nothing of the program makes the machines' empty proxy; a script may.
local proxy = Hall.WszbProxy
proxy.Register()
expect(proxy.IsRegistered(), true)
proxy.Remove()
expect(proxy.IsRegistered(), false)
