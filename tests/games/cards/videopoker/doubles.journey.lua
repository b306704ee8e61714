-- Two pairs, held whole; a double lost; and a bet reply that places nothing, which leaves the machine ready.
local steps = require "games.cards.videopoker.steps"
local face = steps.face

-- On a tablet's screen.
screen(1024, 768)

steps.sit_down { cards = { face(2), face(2, 1), face(9), face(9, 1), face(5) }, doubles = { false } }
local before = steps.chips_of_the_sandbox()
shot "videopoker/tablet"

-- A reply that accepts no amount unlocks the chips and the button at once.
reply_next(steps.BET, "MSGID_VP_BET_RES", { iResultId = 10000, iPlayerID = sandbox.account {}.id,
                                             stChips = { iLongValue = 0 }, iOper = 1 })
tap "Videopoker/Chip1"
tap "Videopoker/Deal"
wait_for_sent(steps.BET)
wait(0.3)
expect(field("Videopoker/Deal", "Button", "interactable"), true)
expect(steps.chips_of_the_sandbox(), before)

steps.deal(1)
steps.hold(1, 2, 3, 4, 5)
steps.draw()
expect(sent(steps.DRAW)[1].astCard, nil)
wait_for("WinPopup/Hand", 10)
expect(text "WinPopup/Times", "x2")
steps.wait_for_pair()
expect(text "Doubleornothing/Win/Value", "20")
tap "Doubleornothing/PickRight"
wait_for_sent(steps.COMPARE)
wait_for_text_containing("Doubleornothing/Tip3", "lost", 5)
wait(0.3)
shot "videopoker/double-lost"
-- Nothing takes a tap while the window closes.
expect(field("Doubleornothing/Collect", "Button", "interactable"), false)
wait_for_gone("Doubleornothing/PickLeft", 5)
steps.wait_for_deal()
expect(steps.chips_of_the_sandbox(), before - 10000)
wait_for_text("Ground/MyChips/Count", steps.shown_chips(before - 10000))
