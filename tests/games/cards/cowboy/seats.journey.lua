-- Sitting down and betting from the seat, the seat's chips after the round, standing up by the server's
-- push, the players without a seat, the strip of results and each view of the trend window.
local steps = require "games.cards.cowboy.steps"

local before = steps.enter { cards = steps.COWBOY_WINS }
-- The record before any round: the strip is empty, and the record views say there is none yet.
tap "CowBoy/Strip/OpenTrend"
wait_for "CowBoy/Trend/Body/WinTrend"
wait_for_text("CowBoy/Trend/Body/WinTrend/Counters/Counter1/Count", "0")
tap "CowBoy/Trend/Body/HandTab/Tap"
wait_for_text_containing("CowBoy/Trend/Body/Record/Empty", "No round")
shot "cards/cowboy/record-empty"
tap "CowBoy/Trend/Card/Close"
wait_for_gone "CowBoy/Trend"

-- A tap on the empty fifth seat asks for it; the seat takes the player with his chips.
tap "CowBoy/Seats/Seat5"
expect(wait_for_sent "MSGID_COWBOY_SIT_DOWN", { Index = 4 })
wait_for_text("CowBoy/Seats/Seat5/Plate/Chips", "100K", 5)
steps.bet(2, 1)
steps.bet(1, 7)
wait_for_text("CowBoy/Area7/Mine", "10.0")
steps.wait_for_balance()
shot "cards/cowboy/seated-settled"
expect(sandbox.account {}.chips, before + 50000 + 1000000)
steps.expect_wallet()

-- The players without a seat, in their panel.
tap "CowBoy/Standing/NoSeat"
wait_for "CowBoy/Standing/UnSit"
wait(0.5)
shot "cards/cowboy/standing"
tap "CowBoy/Standing/UnSit/Close"

-- The server stands the player up: his seat is empty again, and his chips are the account's.
push("CowBoy", "MSGID_COWBOY_STAND_UP", { Index = 4 })
wait_for_text("CowBoy/Seats/Seat5/Name", "", 5)
steps.expect_wallet()

-- Two more rounds for the record: the strip shows the cowboy's win and the bull's.
sandbox.cowboy(steps.BULL_WINS)
steps.wait_for_next_round()
steps.wait_for_next_round()
wait_for("CowBoy/Strip/Color1", 10)
tap "CowBoy/Strip/OpenTrend"
wait_for "CowBoy/Trend/Body/WinTrend/Grid/Item"
wait(0.5)
shot "cards/cowboy/trend-win"
tap "CowBoy/Trend/Body/HandTab/Tap"
wait_for "CowBoy/Trend/Body/Record/HoleCards"
wait(0.5)
shot "cards/cowboy/trend-holes"
tap "CowBoy/Trend/Body/BestTab/Tap"
wait_for "CowBoy/Trend/Body/Record/BestCards"
wait(0.5)
shot "cards/cowboy/trend-best"
tap "CowBoy/Trend/Card/Close"

-- The help's two pages.
tap "CowBoy/Help"
wait_for "CowBoy/Help/Card/Pays"
wait(0.4)
shot "cards/cowboy/help-pays"
tap "CowBoy/Help/Card/LabTab/Picture"
wait_for "CowBoy/Help/Card/Rules"
shot "cards/cowboy/help-rules"
tap "CowBoy/Help/Card/Close"
wait_for_gone "CowBoy/Help/Card/Rules"
