-- The bets' buttons and refusals: the repeat of the last round's chips, then the double, the take-back,
-- a chip dearer than the player's chips, an area's limit, a seat change and a refused one, and the list of
-- the players without a seat.
local steps = require "games.cards.baccarat.steps"
local banker = require "games.cards.banker.steps"
local card = steps.card

steps.sit_down { cards = { card(3), card(3, 1), card(4, 2), card(5, 3) } }
steps.round(nil, { { steps.BANKER, 2, 1 }, { steps.TIE, 1, 2 } })
steps.wait_for_result()
steps.wait_for_ready()

-- Repeat: the last round's chips, area by area; the button then offers the double, which adds them again.
steps.wait_for_bets()
local before = steps.chips_of_the_sandbox()
local function repeated(times)
  tap "Baccarat/Repeat"
  expect(wait_for_sent(steps.BET), { iOper = 1, astChips = { { iChipsType = 1, stChips = { iLongValue = 10000 } } } })
  expect(wait_for_sent(steps.BET), { iOper = 1, astChips = { { iChipsType = 3 }, { iChipsType = 3 } } })
  wait_for_text("Baccarat/Figures1/Own", ("%d.0"):format(10 * times))
  wait_for_text("Baccarat/Figures3/Own", ("%d.00"):format(2 * times))
  expect(steps.chips_of_the_sandbox(), before - 12000 * times)
end
repeated(1)
wait(0.7)
banker.expect_chips_clear("Baccarat/Table/Chips", { "Baccarat/Figures*/Total", "Baccarat/Figures*/Own" })
-- The areas' names and odds lie over every chip, the crowd's among them, laid or flying.
local chips = find_all "Baccarat/Table/Chips/*"
assert(#chips > 0, "no chip on the table")
for _, chip in ipairs(chips) do
  assert(drawn_above("Baccarat/Table/Words", chip), "a chip lies over the areas' names")
end
shot "baccarat/repeated"
repeated(2)

-- The take-back: every own chip of the round flies home and the chips come back.
wait(0.7)
tap "Baccarat/TakeBack"
expect(wait_for_sent(steps.BET), { iOper = 2 })
wait_until(function() return not shown "Baccarat/Figures1/Own" end, "the banker's own figure to go", 10)
expect(shown "Baccarat/Figures3/Own", false)
expect(steps.chips_of_the_sandbox(), before)
wait(3)
steps.expect_chips_on_screen()
shot "baccarat/taken-back"

-- An area's limit: a tie takes a tenth of the table's 5,000.
for _ = 1, 5 do steps.bet(steps.TIE, 4, 1) end
wait_for_text_containing("Baccarat/Figures3/Own", "500")
local bets = #sent(steps.BET)
steps.bet(steps.TIE, 1, 1)
wait_for("=That is over the table limit.", 5)
expect(#sent(steps.BET), bets)
shot "baccarat/over-limit"

-- Another seat: the player moves from the first seat to the second, and the seats show it.
local me = sandbox.account {}.id
tap "Baccarat/Seat2"
expect(wait_for_sent(steps.SEAT), { iPlayerID = me, iSeatID = 2 })
wait_for_text("Baccarat/Seat2/Name", "Guest" .. me, 10)
expect(shown "Baccarat/Seat1/Plate", false)
shot "baccarat/seat-changed"
-- A seat the server refuses: its text, and nobody moves.
push("Baccarat", "MSGID_BJL_ROOM_CHANGESEAT_RES", { iResultId = 10001, iPlayerID = me, iSeatID = 3 })
wait_for("=That did not work. Please try again.", 5)
expect(shown "Baccarat/Seat3/Plate", false)
expect(shown "Baccarat/Seat2/Plate", true)

-- The players without a seat.
wait_for_gone("OperaAlert", 10)
tap "Baccarat/NoSeat"
wait_for_sent "MSGID_BJL_GET_NO_SIT_PLAYER"
wait_for("Baccarat/UnSit/List", 5)
wait_for_text_containing("Baccarat/UnSit/Count", "4")
wait(0.6)
shot "baccarat/standing"
tap "Baccarat/UnSit/Close"
wait_for_gone("Baccarat/UnSit", 5)
