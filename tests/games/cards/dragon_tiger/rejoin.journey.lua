-- The table rebuilt from the room's snapshot: a cut connection while a bet lies on an area, the background
-- (the player stays at the table), and the screens of other shapes.
local steps = require "games.cards.dragon_tiger.steps"
local banker = require "games.cards.banker.steps"
local card = steps.card

local function rejoined(how)
  local joins = #sent(steps.JOIN)
  how()
  wait_until(function() return #sent(steps.JOIN) > joins end, "the join again", 20)
  wait_for_sent("MSGID_LH_GET_ROOM_DATA", 10)
  wait(0.5)
end

steps.enter { dragon = card(5), tiger = card(9, 3) }
steps.bet(3, 2)
wait_for_text("DragonTigerWindow/Area2/Mine", "50.0")
rejoined(function() cut "DragonTiger" end)
wait_for_text("DragonTigerWindow/Area2/Mine", "50.0", 5)
wait(1)
shot "cards/dragon_tiger/rejoin-betting"

-- Back from the background the table joins again and shows the bet.
rejoined(function() background(2) end)
expect(scene(), "Game_DragonTiger")
wait_for_text("DragonTigerWindow/Area2/Mine", "50.0", 5)

screen(1024, 768)
wait(0.5)
banker.expect_ground_whole("Ground", "Felt", 1024, 768)
shot "cards/dragon_tiger/betting-4x3"
screen(1600, 720)
wait(0.5)
banker.expect_ground_whole("Ground", "Felt", 1600, 720)
shot "cards/dragon_tiger/betting-20x9"
steps.wait_for_settled()
shot "cards/dragon_tiger/settled-20x9"
screen(1334, 750)
steps.expect_wallet()

-- A round that starts while the win's animation plays takes the table: the gain window that was to follow the
-- animation comes no more.
steps.wait_for_betting()
sandbox.dragontiger { dragon = card(13), tiger = card(2, 1) }
steps.bet(2, 1)
wait_for("DragonTigerWindow/WinAnimation", 30)
push("DragonTiger", "MSGID_LH_START_GAME", { time = 15 })
wait(2)
expect({ shown "DragonTigerWindow/WinAnimation", shown "GetChip" }, { false, false })
