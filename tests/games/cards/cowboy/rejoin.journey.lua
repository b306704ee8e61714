-- The table rebuilt from the room's snapshot: a cut during betting with the player's own stakes, which come
-- back as his and count for the area's limit; a cut during the settlement; a round that starts three seconds
-- after a result, whose settlement still counts; and the screens of other shapes.
local steps = require "games.cards.cowboy.steps"
local banker = require "games.cards.banker.steps"
local JOIN = "MSGID_COWBOY_JOIN_ROOM"

local function rejoined(how)
  local joins = #sent(JOIN)
  how()
  wait_until(function() return #sent(JOIN) > joins end, "the join again", 20)
  wait_for_sent("MSGID_COWBOY_GET_ROOM_DATA", 10)
  wait(0.5)
end

steps.enter { cards = steps.COWBOY_WINS }
steps.bet(2, 1)
steps.bet(3, 7)
wait_for_text("CowBoy/Area7/Mine", "100.0")
rejoined(function() cut "CowBoy" end)
-- The snapshot's countdown starts 2 s after it, with 2 s less, as the table turns the board.
expect(shown "CowBoy/Phase", false)
wait_for("CowBoy/Phase", 2)
wait_for_text("CowBoy/Area7/Mine", "100.0", 5)
wait_for_text("CowBoy/Area1/Mine", "50.0", 5)
shot "cards/cowboy/rejoin-betting"
-- The 100 on the pair of aces is the player's: another chip goes over its limit.
local bets = #sent(steps.BET)
tap "CowBoy/Rail/Picker/Chip1"
tap "CowBoy/Area7/Tap"
wait_for_text_containing("OperaAlert", "table limit")
expect(#sent(steps.BET), bets)

-- Cut while the hands are turned: the snapshot says the round is settling, and shows its outcome: the cards, both
-- hands' types and the cowboy's win.
wait_for("CowBoy/BullBadge", 30)
rejoined(function() cut "CowBoy" end)
wait(1)
expect({ shown "CowBoy/CowboyBadge", shown "CowBoy/BullBadge" }, { true, true })
expect({ shown "CowBoy/CowboySide/Result/Picture", shown "CowBoy/CowboySide/Result/WinFx" }, { true, true })
shot "cards/cowboy/rejoin-settling"
steps.expect_wallet()

-- Three seconds between a result and the next round: the new round settles the last before it clears it.
sandbox.cowboy { rest = 3 }
sandbox.cowboy(steps.BULL_WINS)
-- The next round hides the settling countdown as it starts; its start banner says that betting opens, a
-- second before betting does.
local starts = #logged "游戏开始"
wait_until(function() return #logged "游戏开始" > starts end, "the next round", 40)
expect(shown "CowBoy/Phase", false)
wait(1.55)
local voice = Hall.AudioManager.Find("voice_kaishixiazhu")
assert(voice and voice.Source and voice.Source.isPlaying and voice.Source.time < 0.2, "the voice with the banner")
expect(shown "CowBoy/Phase", false)
wait(1)
expect(shown "CowBoy/Phase", true)
steps.bet(3, 2)
wait_for_text("CowBoy/Area2/Mine", "100.0")
local staked = sandbox.account {}.chips
steps.wait_for_next_round()
expect(sandbox.account {}.chips, staked + 200000)
steps.expect_wallet()

-- Other shapes of screen, rest as before.
sandbox.cowboy { rest = 9 }
steps.wait_for_next_round()
screen(1024, 768)
wait(0.5)
banker.expect_ground_whole("CowBoy/Table", "Ground", 1024, 768)
shot "cards/cowboy/betting-4x3"
steps.bet(1, 1)
screen(1600, 720)
wait(0.5)
banker.expect_ground_whole("CowBoy/Table", "Ground", 1600, 720)
shot "cards/cowboy/betting-20x9"
wait_for("CowBoy/BullBadge", 30)
wait(1.5)
-- The sides' names stand inside their grounds, clear of the areas and of the result pictures; the hands' types
-- lie clear of the sides, and the sides clear of the buttons above them and of the seats beside them.
for side, area in pairs { CowboySide = "Area1", BullSide = "Area2" } do
  expect_apart("CowBoy", side .. "/Name", area .. "/Felt")
  expect_apart("CowBoy", side .. "/Name", side .. "/Result/Picture")
  -- and below the rim round the ground's top.
  local name, ground = layout_box("CowBoy", find(side .. "/Name")), layout_box("CowBoy", find(side .. "/Ground"))
  expect(name[4] <= ground[4] - 8, true, side .. "'s name below its ground's rim")
end
expect_apart("CowBoy", "CowboyBadge", "CowboySide/Ground")
expect_apart("CowBoy", "BullBadge", "BullSide/Ground")
expect_apart("CowBoy", "BullSide/Ground", "Chat")
expect_apart("CowBoy", "CowboySide/Ground", "Seats/Seat1/Plate/Pill")
shot "cards/cowboy/reveal-20x9"
banker.expect_rises_clear("CowBoy", 1)
screen(1024, 768)
wait(0.3)
shot "cards/cowboy/reveal-4x3"
screen(1600, 720)
steps.wait_for_balance()
shot "cards/cowboy/settled-20x9"
screen(1024, 768)
wait(0.5)
shot "cards/cowboy/settled-4x3"
tap "CowBoy/Balance/Close"
tap "CowBoy/Strip/OpenTrend"
wait_for "CowBoy/Trend/Body/WinTrend/Grid/Item"
wait(0.5)
shot "cards/cowboy/trend-4x3"
screen(1600, 720)
wait(0.5)
shot "cards/cowboy/trend-20x9"
screen(1334, 750)
tap "CowBoy/Trend/Card/Close"

-- The lobby's kick takes the player back without a word.
push("CowBoy", "MSGID_KICKOUTPLAYER_TO_LOBBY", {})
wait_for_scene "Lobby_Scene"
