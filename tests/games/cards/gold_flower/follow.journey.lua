-- Always follow: switched on while the others act, the own turn follows by itself after the game start's
-- delay, with no bar; an automatic follow still waiting when the game ends is never sent. Then, in the next
-- game, a turn left alone gives up after 15 seconds.
local steps = require "games.cards.gold_flower.steps"

steps.sit_down { banker = 1, follow = 3, moves = { [1] = { "follow", "follow" }, [2] = { "follow", "follow" } } }
wait_until(function() return touchable "BottomPanel/AlwaysFollowBtn" end, "the always-follow switch", 20)
tap "BottomPanel/AlwaysFollowBtn"
expect(shown "BottomPanel/AlwaysFollowBtn/Bg", true)
wait_for("LiuGuang", 20)
expect(steps.can_tap "BottomPanel/followBtn", false)
expect(wait_for_sent(steps.ADD, 10), { lScore = 1000, wAddTag = 2 })
wait_for_gone("LiuGuang", 5)

-- The second round's own turn: both house players leave before its follow is due, and the game is over.
wait_for("LiuGuang", 20)
sandbox.gold_flower_leave { seat = 1 }
sandbox.gold_flower_leave { seat = 2 }
steps.wait_for_game_over(10)
wait(4)
expect(#sent(steps.ADD), 1)
expect(shown "BottomPanel/AlwaysFollowBtn/Bg", false)

sandbox.gold_flower { banker = 2, house = 2 }
sandbox.gold_flower_moves { seat = 1, moves = { "follow" } }
sandbox.gold_flower_moves { seat = 2, moves = { "follow" } }
tap "EndPanel/RestartBtn"
steps.wait_for_turn(40)
local turn = now()
expect(wait_for_sent(steps.GIVE_UP, 20), { iSeatID = 0 })
expect(now() - turn > 14, true)
