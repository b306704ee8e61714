-- The table rebuilt from the room's snapshot: joining while the hands lie open, a cut connection while a bet
-- lies on an area, the screens of other shapes; and the return from the background, which leaves for the
-- lobby.
local steps = require "games.cards.red_black.steps"
local banker = require "games.cards.banker.steps"

local function rejoined(how)
  local joins = #sent(steps.JOIN)
  how()
  wait_until(function() return #sent(steps.JOIN) > joins end, "the join again", 20)
  wait_for_sent("MSGID_HHDZ_GET_ROOM_DATA", 10)
  wait(0.5)
end

-- Joined while the round is settling: the hands lie open with their types, the banner of the closed bets
-- slides in, and the next round deals face down.
steps.enter { black = steps.KINGS, red = steps.LOW }
wait_until(function() return text("HHDZ/Tip"):find("closed") end, "the hands", 30)
wait_for("HHDZ/Hand2/Type", 5)
rejoined(function() cut "BaiRenHHDZ" end)
wait_for("HHDZ/Hand1/Type", 5)
expect(count "HHDZ/Seats/*/Name/=Lucky Lin", 1)
wait(1.2)
shot "cards/red_black/rejoin-settling"
steps.expect_wallet()

-- A cut while a bet lies on an area: the bet and its label come back, the cards lie face down.
steps.wait_for_betting()
steps.bet(3, 1)
wait_for_text("HHDZ/Area1/Mine", "50.0")
rejoined(function() cut "BaiRenHHDZ" end)
wait_for_text("HHDZ/Area1/Mine", "50.0", 5)
wait(1)
shot "cards/red_black/rejoin-betting"

-- Other shapes of screen.
screen(1024, 768)
wait(0.5)
banker.expect_ground_whole("Ground", "Felt", 1024, 768)
shot "cards/red_black/betting-4x3"
screen(1600, 720)
wait(0.5)
banker.expect_ground_whole("Ground", "Felt", 1600, 720)
shot "cards/red_black/betting-20x9"
steps.wait_for_settled()
shot "cards/red_black/settled-20x9"
screen(1024, 768)
wait(0.5)
shot "cards/red_black/settled-4x3"
screen(1334, 750)
steps.expect_wallet()

-- Back from the background, the player is in the lobby.
steps.wait_for_betting()
background(2)
wait_for_scene "Lobby_Scene"
