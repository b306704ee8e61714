-- The betting board slides in as betting opens: a tap on an area while the board moves under the finger is
-- spent on nothing, since the player aimed it at what was there before; once the board stands, a tap on
-- the same area stakes as ever.
local BET = "MSGID_FQZS_OWN_BET"
local BOARD, FOLDED = "PleaseBettingPanel", -600

local function board_y()
  local at = find(BOARD).localPosition
  return at.y or at[2]
end

sign_in_as_guest()
enter_game "Fqzs"
wait_for_sent "MSGID_FQZS_JOIN_ROOM"
wait_until(function() return board_y() <= FOLDED + 1 end, "the board folded away for the draw", 90)
wait_until(function() return board_y() > FOLDED + 1 end, "the board to slide in", 90)
wait(0.5)
assert(board_y() < -100, "the board is still on its way")
local box = driver.extent(find "TableChipsPanel/5")
local bets = #sent(BET)
tap_at((box[1] + box[3]) / 2, (box[2] + box[4]) / 2)
wait(0.3)
expect({ #sent(BET) - bets, #logged "spent on nothing" > 0 }, { 0, true })

-- The board stands: the same area takes the stake.
tap "TableChipsPanel/5"
wait_for_text("MyBetPanel/5/Mynum", "1")
expect(#sent(BET) - bets, 1)
