-- Watching a house squeezer: with nothing staked by the local player, the house's biggest bettors squeeze both
-- sides; their touch and drags arrive relayed and bend the cards where they lie, and the last drag opens them,
-- well before the squeeze time ends.
local steps = require "games.cards.baccarat.steps"
local card = steps.card

steps.sit_down { cards = { card(2), card(6, 1), card(4, 2), card(1, 3) } }
steps.wait_for_bets()
steps.wait_for_close()
wait_until(function() return steps.table_says "curGameStateType" == 1 end, "the squeeze", 20)
local squeezers = { steps.table_says "maxBankerID", steps.table_says "maxPlayerID" }
assert(squeezers[1] ~= 0 or squeezers[2] ~= 0, "a house player squeezes")
wait(2.8)
shot "baccarat/watching"
local side = squeezers[2] ~= 0 and "Player" or "Banker"
wait_until(function()
  return find("CardTable/" .. side .. "0"):GetComponent("Curve"):cardOpen()
end, "the house squeezer's opening", 3)
