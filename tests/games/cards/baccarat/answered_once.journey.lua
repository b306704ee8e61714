-- Baccarat takes each answer to its bets once: an own chips' answer that no bet awaits changes nothing, and
-- with every answer sent twice a bet, a take-back, a repeat and the rounds' payouts come out as the server's.
local steps = require "games.cards.baccarat.steps"
local card = steps.card
local NATURAL = { card(4), card(2, 2), card(5, 1), card(3, 3) }  -- the player's nine beats the banker's five

steps.sit_down {}
steps.wait_for_bets()
local me = sandbox.account {}.id
local before = steps.chips_of_the_sandbox()
push("Baccarat", "MSGID_BJL_ROOM_CHIPS_RES", { iResultId = 10000, iOper = 1, iPlayerID = me,
     astChips = { { iChipsType = 2, iPlayerID = me, stChips = { iLongValue = 10000 } } } })
wait(1)
expect(shown "Baccarat/Figures2/Own", false)
steps.expect_chips_on_screen()
steps.expect_way_on "an own chips' answer that no bet awaits"
-- A round whose betting is whole.
steps.wait_for_close()
steps.round(NATURAL)
before = steps.chips_of_the_sandbox()

answer_twice "Baccarat"
steps.bet(steps.PLAYER, 2)
wait_for_text("Baccarat/Figures2/Own", "10.0")
tap "Baccarat/TakeBack"
wait_until(function() return not shown "Baccarat/Figures2/Own" end, "the own figure to go", 10)
steps.bet(steps.PLAYER, 2)
wait_for_text("Baccarat/Figures2/Own", "10.0")
wait(1)
expect(text "Baccarat/Figures2/Own", "10.0")
expect(steps.chips_of_the_sandbox(), before - 10000)
steps.expect_chips_on_screen()
steps.wait_for_result()
expect(steps.chips_of_the_sandbox(), before + 10000)
steps.expect_chips_on_screen()
steps.wait_for_ready()

-- The repeat lays the last round's bet once.
steps.round(NATURAL)
tap "Baccarat/Repeat"
wait_for_text("Baccarat/Figures2/Own", "10.0")
wait(1)
expect(text "Baccarat/Figures2/Own", "10.0")
expect(steps.chips_of_the_sandbox(), before)
steps.expect_chips_on_screen()
steps.wait_for_result()
expect(steps.chips_of_the_sandbox(), before + 20000)
steps.expect_chips_on_screen()
answer_normally()
steps.wait_for_ready()
tap "Baccarat/Return"
wait_for_scene "Lobby_Scene"
