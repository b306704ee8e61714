-- A draw's reply that the machine never asked for ends no hand: before a deal it opens no win, so the way out stays
-- in reach; in the middle of a hand it turns no card. The draw the player asks for still ends the hand.
local steps = require "games.cards.videopoker.steps"
local face = steps.face
local DRAWN = "MSGID_VP_EXCHANGECARD_RES"

steps.sit_down {}
local me = sandbox.account {}.id

-- Five of a kind, with nothing bet and no cards.
push("VideoPoker", DRAWN, { iPlayerID = me, iResult = 1, iUserGrade = 0 })
wait(5)
expect(shown "WinPopup/Hand" or shown "Doubleornothing", false)
expect(touchable "Videopoker/Return" ~= nil, true)
steps.expect_way_on "a draw's reply before a deal"
sandbox.videopoker_deck { cards = { face(1), face(1, 1), face(5), face(7, 1), face(7, 2), face(1, 2), face(1, 3), face(8) } }

-- Dealt, and a reply turns up before the draw: the cards stay as dealt.
steps.deal(1)
push("VideoPoker", DRAWN, { iPlayerID = me, iResult = 1, astCard = { { iCardId = 3, iPaiMian = face(2) } } })
wait(2)
expect(shown "WinPopup/Hand", false)
steps.hold(1, 2)
steps.draw()
wait_for("WinPopup/Hand", 10)
expect(text "WinPopup/Times", "x25")
