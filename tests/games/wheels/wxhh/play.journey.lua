-- The card draw from the lobby: bets, a refusal, the repeat, automatic bets, a joker, a join during the draw,
-- a cut connection, the sound switch and leaving.
local steps = require "games.wheels.steps"
local BET = "MSGID_WXHH_OWN_BET"

sign_in_as_guest()
enter_game "Wxhh"
expect(wait_for_sent "MSGID_WXHH_JOIN_ROOM", { iRoomTypeId = 200005 })
steps.wait_for_betting "WxhhWindow"
steps.expect_chips_of_the_sandbox "WxhhWindow"
-- The board of drawn cards keeps below the buttons in the corner.
expect_apart("WxhhWindow", "HistoryBetPanel/Plate", "ReturnBtn")
expect_apart("WxhhWindow", "HistoryBetPanel/Plate", "SoundBtn/On")
wait_for "HistoryBetPanel/Slot46"
expect(shown "HistoryBetPanel/Slot47", false)

-- The first chip is one the room offers; amounts travel as text.
expect(text "BetChangeBtn/BetChangeNum", "10")
tap "TableChipsPanel/1"
expect(wait_for_sent(BET), { betData = { { areaId = 1, data = "10000" } } })
wait_for_text("MyBetPanel/1/Mynum", "10")
tap "BetChangeBtn"
wait_for_text("BetChangeBtn/BetChangeNum", "100")
tap "TableChipsPanel/1"
wait_for_text("MyBetPanel/1/Mynum", "110")
tap "TableChipsPanel/4"
wait_for_text("MyBetPanel/4/Mynum", "100")
reply_next(BET, BET, { iRet = 10001 })
tap "TableChipsPanel/0"
-- The pressed area's burst leaves its figures whole.
sparks_cover_no_words("MyBetPanel/0", "WxhhWindow", 0.5)
expect(text "MyBetPanel/0/Mynum", "0")
steps.expect_chips_of_the_sandbox "WxhhWindow"
-- Each record of the board keeps its suit and rank inside its cell, apart from each other.
local function inside(inner, outer) return inner[1] >= outer[1] and inner[3] <= outer[3] and inner[2] >= outer[2] and inner[4] <= outer[4] end
for i = 1, 50 do
  local slot = "HistoryBetPanel/Spirit_Form/Slot" .. i
  if shown(slot) then
    local cell = screen_extent(slot .. "/Cell")
    for _, part in ipairs { "Card", "Rank" } do
      local box = screen_extent(slot .. "/" .. part)
      if box and not inside(box, cell) then error(("%s/%s %s overflows its cell %s"):format(slot, part, describe(box), describe(cell))) end
    end
    local card, rank = screen_extent(slot .. "/Card"), screen_extent(slot .. "/Rank")
    if card and rank and boxes_meet(card, rank) then error(slot .. "'s suit meets its rank") end
  end
end
shot "wheels/wxhh-betting"

-- A joker: the reveal, its icon, the flight to the board and the lit area.
sandbox.wxhh { results = { 53 } }
wait_for("CountDownPanel/CountDown", 30)
wait_for("RotateIcons/Icon5", 30)
wait(2)
shot "wheels/wxhh-reveal"
wait_for("MyBetPanel/4/Win", 10)
wait(1.2)
shot "wheels/wxhh-joker"
expect(text "WinNum", "2000")
steps.wait_for_betting("WxhhWindow", 30)
steps.expect_chips_of_the_sandbox "WxhhWindow"
wait_for "HistoryBetPanel/Slot47"

-- Repeat, then automatic bets: each round re-sends the last one's.
tap "ContinueBtn"
wait_for_text("MyBetPanel/4/Mynum", "100")
tap "ContinueBtn"
steps.wait_for_toast "Bet has been placed and cannot be renewed"
tap "AutoBetBtn/Fg"
wait_for "AutoBetBtn/Bg"
sandbox.wxhh { results = { 14 } }
wait_for("RotateIcons/Icon2", 40)
steps.wait_for_betting("WxhhWindow", 30)
wait_for_text("MyBetPanel/4/Mynum", "100")
wait_for_text("MyBetPanel/1/Mynum", "110")
tap "ContinueBtn"
steps.wait_for_toast "Automatic betting status cannot be renewed"
tap "AutoBetBtn/Bg"
wait_for "AutoBetBtn/Fg"
steps.expect_chips_of_the_sandbox "WxhhWindow"

-- A cut during the draw of a round without a stake joins again; the board is drawn anew and the table waits for
-- the next round.
wait_for_gone("TableChipsPanel", 30)
steps.wait_for_betting("WxhhWindow", 30)
wait_for("CountDownPanel/CountDown", 30)
cut "Wxhh"
wait_until(function() return #sent "MSGID_WXHH_JOIN_ROOM" >= 2 end, "the join after the cut")
wait_for "WxhhWindow/WaitNextPanel"
-- Its badge counts down to the next round.
wait_for "WxhhWindow/WaitNextPanel/Time"
shot "wheels/wxhh-waiting"
steps.wait_for_betting("WxhhWindow", 30)
steps.expect_chips_of_the_sandbox "WxhhWindow"
-- The stars of the totals that the others' bets change twinkle clear of every figure.
sparks_cover_no_words("MyBetPanel", "WxhhWindow")

-- The sound switch, and leaving.
tap "SoundBtn/On"
wait_for "SoundBtn/Off"
tap "SoundBtn/Off"
wait_for "SoundBtn/On"
tap "SettingPanel/ReturnBtn"
wait_for_scene "Lobby_Scene"
