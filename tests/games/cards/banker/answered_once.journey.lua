-- A banker table takes each answer to its bets once: an own bet's answer that no bet awaits changes nothing,
-- and with every answer sent twice the bets, a repeat and the rounds' balances come out as the server's.
local steps = require "games.cards.dragon_tiger.steps"
local card = steps.card

local function expect_stakes(dragon, tiger)
  for area = 1, 2 do
    local amount = ({ dragon, tiger })[area]
    local path = "DragonTigerWindow/Area" .. area .. "/Mine"
    if amount then
      wait_for_text(path, amount, 5)
    else
      expect(shown(path), false, path)
    end
  end
end

-- The dragon's king beats the tiger's two, in both rounds.
local before = steps.enter { dragon = card(13), tiger = card(2, 1) }
local me = sandbox.account {}.id
push("DragonTiger", steps.BET, { iRet = 10000, PokerBettingData = { { Index = 1, Chips = 50000, iPlayerId = me } } })
wait(1)
expect_stakes(nil, nil)
expect(text "DragonTigerWindow/MyChips/Count", steps.chips(before))

answer_twice "DragonTiger"
steps.bet(2, 1)
steps.bet(3, 2)
wait(1)
expect_stakes("10.0", "50.0")
steps.expect_wallet(1)
expect(sandbox.account {}.chips, before - 60000)
steps.wait_for_settled()
steps.expect_wallet()
expect(sandbox.account {}.chips, before + 10000 - 50000)

-- The repeat's withdrawal and its bets are answered twice as well: each is taken once.
steps.wait_for_next_round()
sandbox.dragontiger { dragon = card(13), tiger = card(2, 1) }
local bets = #sent(steps.BET)
tap "DragonTigerWindow/Repeat"
wait_until(function() return #sent(steps.BET) == bets + 2 end, "the repeat's two requests", 5)
wait(1)
expect_stakes("10.0", "50.0")
expect(field("DragonTigerWindow/Repeat", "Button", "interactable"), false)
steps.expect_wallet(1)
expect(sandbox.account {}.chips, before - 40000 - 60000)
steps.wait_for_settled()
steps.expect_wallet()
expect(sandbox.account {}.chips, before - 40000 * 2)
answer_normally()
steps.wait_for_betting()
-- After the copies the table plays on: a stake can be placed, Back answers, and the chips are the server's.
local banker = require "games.cards.banker.steps"
banker.expect_way_on(banker.TABLES.dragon_tiger, "DragonTiger with every answer sent twice")
tap "DragonTigerWindow/Return"
wait_for_scene "Lobby_Scene"
