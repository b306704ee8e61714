-- The table rebuilt from the room's snapshot: after a cut connection while the hands lie face up, after the
-- background with an own bet on an area, on the screens of other shapes, and the lobby's kick.
local steps = require "games.cards.niuniu.steps"
local banker = require "games.cards.banker.steps"
local JOIN = "MSGID_NIUNIU_JOIN_ROOM"

local function rejoined(how)
  local joins = #sent(JOIN)
  how()
  wait_until(function() return #sent(JOIN) > joins end, "the join again", 20)
  wait_for_sent("MSGID_NIUNIU_GET_ROOM_DATA", 10)
  wait(0.5)
end

steps.enter { hands = { steps.NO_BULL, steps.BULL_BULL, steps.NO_BULL, steps.NO_BULL, steps.NO_BULL } }
steps.bet(2, 1)
wait_for_text("Niuniu/Area1/Mine", "10.0")

-- Cut while the hands are turned: the snapshot lays them face up with their badges, and the seats once each,
-- also when it comes twice.
wait_for("Niuniu/Area1/Badge1/Right", 30)
local joins = #sent(JOIN)
answer_twice "BaiRenNiuNiu"
cut "BaiRenNiuNiu"
wait_until(function() return #sent(JOIN) > joins end, "the join again", 20)
-- The settling banner that the snapshot brings covers none of the hands, which lie on the areas as it shows, nor
-- their types, nor the areas' totals.
banker.expect_banner_covers_none("Niuniu", "SettlingBanner", { "Area*/Badge*/*", "Area*/Hand*/Card1", "Area*/Hand*/Card2",
                                 "Area*/Hand*/Card3", "Area*/Hand*/Card4", "Area*/Hand*/Card5", "Area*/Total" }, 3)
wait_for("Niuniu/BankerHand/Badge0/Center", 10)
wait_for("Niuniu/Area1/Badge1/Right", 5)
expect(count "Niuniu/Seats/*/Name/=Lucky Lin", 1)
shot "cards/niuniu/rejoin-settling"
steps.expect_wallet()
answer_normally()

-- The background while a bet lies on an area: the bet and its label come back.
steps.wait_for_betting()
steps.bet(3, 2)
wait_for_text("Niuniu/Area2/Mine", "50.0")
rejoined(function() background(2) end)
steps.wait_for_betting(10)
wait_for_text("Niuniu/Area2/Mine", "50.0", 5)
shot "cards/niuniu/rejoin-background"

-- Other shapes of screen.
screen(1024, 768)
wait(0.5)
banker.expect_ground_whole("Ground", "Felt", 1024, 768)
shot "cards/niuniu/betting-4x3"
screen(1600, 720)
wait(0.5)
banker.expect_ground_whole("Ground", "Felt", 1600, 720)
shot "cards/niuniu/betting-20x9"
steps.wait_for_balance()
shot "cards/niuniu/settled-20x9"
screen(1024, 768)
wait(0.5)
shot "cards/niuniu/settled-4x3"
screen(1334, 750)

-- The lobby's kick takes the player back without a word.
push("BaiRenNiuNiu", "MSGID_KICKOUTPLAYER_TO_LOBBY", {})
wait_for_scene "Lobby_Scene"
