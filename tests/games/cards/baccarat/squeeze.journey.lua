-- The local player squeezes the banker's cards: the biggest banker bet brings them to the middle with their
-- touch areas and the rotate-hint back; a tap turns the first card a quarter, a drag bends it and a longer one
-- opens it, each sent to the server; the auto-open button opens the second. Meanwhile a house player squeezes
-- the player's cards at the side, and his relayed moves bend and open them there.
local steps = require "games.cards.baccarat.steps"
local card = steps.card
local DRAG = "MSGID_BJL_DRAG_POKER_REQ"

local function wait_for_opening(id)
  wait_until(function()
    for _, drag in ipairs(sent(DRAG)) do
      if drag.iCardId == id and drag.iopenCard == 1 then return true end
    end
  end, "the opening of card " .. id, 10)
end

-- Player 4, 3 (7, no third card); banker 8, 1 (9, a natural). Fifty chips a bet, more than the house bets.
preferences { Baccarat_SelectedChips10101 = 50 }
steps.sit_down { cards = { card(4), card(8, 1), card(3, 2), card(1, 3) } }
steps.wait_for_bets()
tap("Baccarat/" .. steps.AREAS[steps.BANKER])
expect(wait_for_sent(steps.BET), { astChips = { { iChipsType = 1, stChips = { iLongValue = 50000 } } } })
steps.wait_for_close()
wait_until(function() return steps.table_says "curGameStateType" == 1 end, "the squeeze", 20)
wait_until(function() return steps.table_says "curPlayerType" == 0 end, "the banker's squeeze", 5)
wait_for "Baccarat/AutoOpen"
wait(0.6)
shot "baccarat/squeezing"

tap "Baccarat/Touch0"
expect(wait_for_sent "MSGID_BJL_ROTATE_POKER_REQ", { iCardId = 2, iWho = 2 })
wait(0.5)
drag("Baccarat/Touch0", -30, 150)
expect(wait_for_sent(DRAG), { iCardId = 2, iWho = 2, iopenCard = 0 })
shot "baccarat/squeeze-bend"
drag("Baccarat/Touch0", 0, 260)
wait_for_opening(2)
wait(0.5)
tap "Baccarat/AutoOpen"
wait_for_opening(4)
wait(0.4)
shot "baccarat/squeeze-open"
steps.wait_for_result "baccarat/squeeze-result"
