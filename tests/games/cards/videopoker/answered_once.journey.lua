-- The machine takes each answer once: a bet's reply that no bet asked for deals nothing and takes no chips, and
-- with every answer sent twice a hand, its draw, a double won and the collect come out as the server's, and a
-- refusal, a join's too, is told once.
local steps = require "games.cards.videopoker.steps"
local face = steps.face

steps.sit_down {}
local me = sandbox.account {}.id
local before = steps.chips_of_the_sandbox()
push("VideoPoker", "MSGID_VP_BET_RES", { iResultId = 10000, iPlayerID = me, iOper = 1, stChips = { iLongValue = 50000 },
     astCard = { { iCardId = 1, iPaiMian = face(2) } } })
wait(2)
expect(text "Ground/MyChips/Count", steps.shown_chips(before))
expect(text("Videopoker/Tips"):find("then deal") ~= nil, true)
steps.expect_way_on "a bet's answer that no bet asked for"
-- Five aces once the three held draw two more, and a double won.
sandbox.videopoker_deck { cards = { face(1), face(1, 1), face(5), face(7, 1), face(7, 2), face(1, 2), face(1, 3), face(8) } }
sandbox.videopoker_double { wins = { true } }
before = steps.chips_of_the_sandbox()

answer_twice "VideoPoker"
steps.deal(1)
wait(1)
expect(text "Ground/MyChips/Count", steps.shown_chips(before - 10000))
expect(steps.chips_of_the_sandbox(), before - 10000)
steps.hold(1, 2)
steps.draw()
wait_for("WinPopup/Hand", 10)
expect(text "WinPopup/Times", "x25")
steps.wait_for_pair()
expect(text "Doubleornothing/Win/Value", "250")
tap "Doubleornothing/PickLeft"
wait_for_text("Doubleornothing/Win/Value", "500")
wait(1)
expect(text "Doubleornothing/Win/Value", "500")
steps.wait_for_pair()
tap "Doubleornothing/Collect"
wait_for_gone("Doubleornothing/PickLeft", 5)
expect(steps.chips_of_the_sandbox(), before - 10000 + 500000)
wait_for_text("Ground/MyChips/Count", steps.shown_chips(steps.chips_of_the_sandbox()))
steps.wait_for_deal()

-- A refused bet comes twice and is told once; the machine comes back for a bet that is then dealt once.
local start = steps.chips_of_the_sandbox()
reply_next(steps.BET, "MSGID_VP_BET_RES", { iResultId = 10001, iPlayerID = me })
tap "Videopoker/Chip1"
tap "Videopoker/Deal"
expect({ toasts_told("That did not work.", 4), #logged "refused: 10001" }, { 1, 1 })
expect(text "Ground/MyChips/Count", steps.shown_chips(start))
steps.wait_for_deal()
steps.expect_way_on "a bet refused twice"
start = steps.chips_of_the_sandbox()
steps.deal(1)
wait(1)
expect(text "Ground/MyChips/Count", steps.shown_chips(start - 10000))
expect(steps.chips_of_the_sandbox(), start - 10000)

-- A join refused after a cut is told once; the join asks again and the machine comes back as it was.
reply_next("MSGID_VP_JOIN_REQ", "MSGID_VP_JOIN_RES", { iResultId = 10001 })
local joins, refusals = #sent "MSGID_VP_JOIN_REQ", #logged "refused: 10001"
cut "VideoPoker"
wait_until(function() return #sent "MSGID_VP_JOIN_REQ" > joins end, "the join", 15)
expect({ toasts_told("That did not work.", 2.5), #logged "refused: 10001" - refusals }, { 1, 1 })
wait_until(function() return #sent "MSGID_VP_JOIN_REQ" > joins + 1 end, "the join again", 5)
wait_for_text_containing("Videopoker/Tips", "then draw", 5)
expect(text "Ground/MyChips/Count", steps.shown_chips(steps.chips_of_the_sandbox()))
steps.expect_way_on "a join refused after a cut"
answer_normally()
