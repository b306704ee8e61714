-- The machine keeps the hand for a player who comes back: with the cards dealt after a cut connection, the
-- cards held again after another, and with a win being doubled after the background.
local steps = require "games.cards.videopoker.steps"
local face = steps.face
local JOIN = "MSGID_VP_JOIN_REQ"

steps.sit_down { cards = { face(13), face(13, 1), face(4), face(7, 2), face(11, 3), face(13, 2), face(2), face(3) },
                 doubles = { true, true } }
wait_for_sent(JOIN)
local before = steps.chips_of_the_sandbox()
steps.deal(1)

-- Dealt: the cards come back face up, ready to hold.
cut "VideoPoker"
wait_for_sent(JOIN, 15)
wait_for_text_containing("Videopoker/Tips", "hold", 10)
wait(0.5)
shot "videopoker/rejoin-dealt"
wait_for_text("Ground/MyChips/Count", steps.shown_chips(before - 10000))
steps.hold(1, 2)
-- The holds are the player's own until the draw: the same hand found again keeps them.
cut "VideoPoker"
wait_for_sent(JOIN, 15)
wait_for_text_containing("Videopoker/Tips", "hold", 10)
wait(0.5)
expect({ shown "Videopoker/Hold1/Sign", shown "Videopoker/Hold2/Sign", shown "Videopoker/Hold3/Sign" }, { true, true, false })
shot "videopoker/rejoin-held"
steps.draw()
expect(sent(steps.DRAW)[1].astCard, { { iCardId = 3 }, { iCardId = 4 }, { iCardId = 5 } })
wait_for("WinPopup/Hand", 10)
expect(text "WinPopup/Times", "x3")

-- Doubling: a try won, then the background; the window opens again at the second try.
steps.wait_for_pair()
tap "Doubleornothing/PickLeft"
expect(wait_for_sent(steps.COMPARE), { iReqIndex = 1 })
wait_for_text("Doubleornothing/Win/Value", "60")
background(5)
wait_for_sent(JOIN, 15)
steps.wait_for_pair()
expect(text "Doubleornothing/Win/Value", "60")
shot "videopoker/rejoin-doubling"
tap "Doubleornothing/PickLeft"
expect(wait_for_sent(steps.COMPARE), { iReqIndex = 2 })
wait_for_text("Doubleornothing/Win/Value", "120")
steps.wait_for_pair()
tap "Doubleornothing/Collect"
wait_for_sent(steps.COLLECT)
steps.wait_for_deal()
expect(steps.chips_of_the_sandbox(), before - 10000 + 120000)
steps.expect_way_on "back in double or nothing, collected"

-- Leaving for the lobby, and coming back to a machine that deals again.
tap "Videopoker/Return"
wait_for_scene "Lobby_Scene"
enter_game "VideoPoker"
steps.wait_for_deal()
steps.deal(1)
