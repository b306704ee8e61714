-- A round the bull wins with four kings and one tied on the board's straight; the area's limit, the server's
-- refusals (the betting limit told as such, any other as a plain refusal), the back button refused while a stake shows;
-- the repeat switch over two rounds with a round without bets between, and the way back to the lobby. The
-- chips that the table shows are the wallet's after every round.
local steps = require "games.cards.cowboy.steps"
local BET = steps.BET

local before = steps.enter { cards = steps.BULL_WINS }
local me = sandbox.account {}.id
-- 100 on the bull, on a pair and on four of a kind or better, whose limit is 100.
steps.bet(3, 2)
steps.bet(3, 5)
steps.bet(3, 12)
wait_for_text("CowBoy/Area12/Mine", "100.0")
local bets = #sent(BET)
tap "CowBoy/Rail/Picker/Chip1"
tap "CowBoy/Area12/Tap"
wait_for_text_containing("OperaAlert", "table limit")
expect(#sent(BET), bets)
-- With fewer chips than the table last heard of, the server refuses the chip with its betting limit's code,
-- which the table tells; the chip goes back.
wait_for_gone("OperaAlert", 10)
local held = sandbox.account {}.chips
sandbox.account { chips = 5000 }
steps.bet(1, 3)
wait_for_text_containing("OperaAlert", "betting limit")
expect(shown "CowBoy/Area3/Mine", false)
sandbox.account { chips = held }
-- The server's refusal of a kind the table does not know takes the chip back and says that it did not work.
wait_for_gone("OperaAlert", 10)
reply_next(BET, BET, { iRet = 10099, PokerBettingData = { { Index = 4, Chips = 10000, iPlayerId = me } } })
steps.bet(1, 4)
wait_for_text("OperaAlert/Label", "That did not work. Please try again.", 3)
expect(shown "CowBoy/Area4/Mine", false)
tap "CowBoy/Return"
wait_for_text_containing("OperaAlert", "cannot leave")
wait_for("CowBoy/BullBadge", 30)
wait(1.5)
shot "cards/cowboy/bull-wins"
steps.wait_for_balance()
-- The bull pays 100, the pair 700, four kings 24,000.
expect(sandbox.account {}.chips, before + 100000 + 700000 + 24000000)
steps.expect_wallet()
tap "CowBoy/Balance/Close"

-- The switch repeats the last round's bets as betting opens: the cancel first, then the repeat; on a tie
-- only the pair wins again.
sandbox.cowboy(steps.TIE)
tap "CowBoy/AutoRepeat/Switch"
wait_until(function() return in_client [[ return Hall.UIManager.GetUI("CowBoy").autoBetting ]] end,
           "the switch", 2)
local repeated = #sent(BET)
steps.wait_for_next_round()
wait_until(function() return #sent(BET) >= repeated + 2 end, "the repeat", 5)
expect(sent(BET)[#sent(BET) - 1], { PokerBettingData = { { Index = -1, Chips = -1 } } })
expect(sent(BET)[#sent(BET)], { iContiueBet = true,
                                PokerBettingData = { { Index = 2, Chips = 100000 }, { Index = 5, Chips = 100000 },
                                                     { Index = 12, Chips = 100000 } } })
wait_for_text("CowBoy/Area12/Mine", "100.0", 5)
local tied = sandbox.account {}.chips
wait_for("CowBoy/CowboyBadge", 30)
wait(2.4)
shot "cards/cowboy/tie"
steps.wait_for_balance()
expect(sandbox.account {}.chips, tied + 800000)
steps.expect_wallet()

-- Off for a round without bets; on again, it repeats the last round that had them. The balance lies over the
-- table until it is closed.
expect(touchable "CowBoy/AutoRepeat/Switch", nil)
tap "CowBoy/Balance/Close"
tap "CowBoy/AutoRepeat/Switch"
steps.wait_for_next_round()
local quiet = #sent(BET)
wait(3)
expect(#sent(BET), quiet)
tap "CowBoy/AutoRepeat/Switch"
steps.wait_for_next_round()
wait_until(function() return #sent(BET) >= quiet + 2 end, "the repeat", 5)
expect(sent(BET)[#sent(BET)], { iContiueBet = true,
                                PokerBettingData = { { Index = 2, Chips = 100000 }, { Index = 5, Chips = 100000 },
                                                     { Index = 12, Chips = 100000 } } })
steps.wait_for_balance()
steps.expect_wallet()

-- 6,000 on the cowboy, within its own limit; repeated, it would pass the room's limit of 5,000 a round.
tap "CowBoy/Balance/Close"
tap "CowBoy/AutoRepeat/Switch"
steps.wait_for_next_round()
for _ = 1, 6 do steps.bet(5, 1) end
wait_for_text("CowBoy/Area1/Mine", "6000")
tap "CowBoy/AutoRepeat/Switch"
steps.wait_for_next_round()
local refused = #sent(BET)
wait_for_text_containing("OperaAlert", "table limit", 3)
expect(#sent(BET), refused)

-- Over both the room's limit and the player's chips, the repeat says that the chips are short: the money is
-- checked first.
sandbox.account { chips = 5500 * 1000 }
in_client "Hall.PublicProxy.sendShortDataReq()"
wait_for_text("CowBoy/MyChips/Count", steps.chips(5500 * 1000))
steps.wait_for_next_round()
wait_for_text_containing("OperaAlert", "Not enough chips. Please top up.", 3)
expect(#sent(BET), refused)
-- The shop is offered; closed, the table is the player's again.
tap "Recharge/Close"

-- The table in the next round, without a stake: back to the lobby.
tap "CowBoy/AutoRepeat/Switch"
steps.wait_for_next_round()
tap "CowBoy/Return"
wait_for_scene "Lobby_Scene"
