-- The refusals of the board: betting closed by the countdown's last seconds in the common rooms, an area's
-- limit and too few chips; an exit refused while staked and taken once the race has paid, before the next
-- round.
local steps = require "games.arcade.horse_racing.steps"

steps.enter(600)
steps.wait_for_betting()

-- The common rooms close betting when the countdown shows 3.
steps.wait_for_seconds_left(3)
local bets = #sent "MSGID_HORSE_OWN_BET"
tap(steps.area(7))
steps.wait_for_toast "Cannot operate at this time"
expect(#sent "MSGID_HORSE_OWN_BET", bets)
shot "horse/closed"

-- Ten stakes of 50 reach the area's limit of 500; the eleventh is refused on the client.
steps.wait_for_betting()
steps.chip(50)
steps.stake(2, 10)
wait_until(function() return text(steps.area(2, "AllArea")) == "500" end, "the limit's stakes", 5)
bets = #sent "MSGID_HORSE_OWN_BET"
tap(steps.area(2))
steps.wait_for_toast "The current regional betting limit has been exceeded"
expect(#sent "MSGID_HORSE_OWN_BET", bets)
shot "horse/limit"

-- 100 chips left: two stakes of 50 go, then none.
steps.stake(3, 2)
wait_until(function() return text "AllScoreText" == "0" end, "the last chips", 5)
tap(steps.area(5))
steps.wait_for_toast "Not enough chips. Please top up."
expect(#sent "MSGID_HORSE_OWN_BET", bets + 2)
expect(sandbox.account {}.chips, 0)

-- Staked: the server keeps the player until the race has paid.
tap "ExitButton"
wait_for_sent "MSGID_HORSE_EXIT_ROOM"
steps.wait_for_toast "You cannot leave while the race holds your stakes"
expect(scene(), "Game_HorseRacking")

-- Once the race has paid, the player may leave, though the next round has not begun.
steps.wait_for_finish()
tap "ExitButton"
wait_for_scene "Lobby_Scene"
