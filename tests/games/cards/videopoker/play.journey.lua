-- A hand from the lobby: a bet, two cards held, the draw, four aces, one double won and the collect.
local steps = require "games.cards.videopoker.steps"
local face = steps.face

steps.sit_down { cards = { face(1), face(1, 1), face(5), face(7, 1), face(7, 2), face(1, 2), face(1, 3), face(8) },
                 doubles = { true } }
shot "videopoker/ready"
-- The rules tell the pays and the jokers, and close again.
tap "Videopoker/Help/RulesButton"
wait_for_text_containing("Videopoker/Help/RulesPanel/Article/Label", "Five of a Kind 1000")
wait(0.5)
shot "videopoker/rules"
tap "Videopoker/Help/RulesPanel/Close"
wait_for_gone "Videopoker/Help/RulesPanel"
local before = steps.chips_of_the_sandbox()
steps.deal(1)
expect(sent(steps.BET)[1], { stChips = { iLongValue = 10000 }, iOper = 1 })
wait_for_text("Ground/MyChips/Count", steps.shown_chips(before - 10000))
steps.hold(1, 2)
shot "videopoker/held"
steps.draw()
expect(sent(steps.DRAW)[1].astCard, { { iCardId = 3 }, { iCardId = 4 }, { iCardId = 5 } })
wait_for("WinPopup/Hand", 10)
wait(0.4)
shot "videopoker/four-aces"
expect(text "WinPopup/Times", "x25")
-- The hand is over: no tip asks for holds while it pays.
expect(text "Videopoker/Tips", "")
-- The win's show puts the top bar away, the rules' button with it.
expect(shown "Videopoker/Help/RulesButton", false)

steps.wait_for_pair()
expect(text "Doubleornothing/Win/Value", "250")
shot "videopoker/double"
tap "Doubleornothing/PickLeft"
expect(wait_for_sent(steps.COMPARE), { iReqIndex = 1 })
wait_for_text("Doubleornothing/Win/Value", "500")
wait(0.6)
shot "videopoker/doubled"
steps.wait_for_pair()
tap "Doubleornothing/Collect"
wait_for_sent(steps.COLLECT)
wait_for_gone("Doubleornothing/PickLeft", 5)
expect(steps.chips_of_the_sandbox(), before - 10000 + 500000)
wait_for_text("Ground/MyChips/Count", steps.shown_chips(steps.chips_of_the_sandbox()))
steps.wait_for_deal()
