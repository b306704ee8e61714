-- From the lobby through rounds of the legends' lottery on a 20:9 screen: a bet the server refuses, one it takes,
-- the ring's draw and the lit areas, counted auto, and the way out.
local steps = require "games.wheels.steps"
local BET = "MSGID_ZWBS_OWN_BET"

screen(1600, 720)
sign_in_as_guest()
enter_game "Zwbs"
expect(wait_for_sent "MSGID_ZWBS_JOIN_ROOM", { iRoomTypeId = 200004 })
steps.wait_for_betting "ZwbsWindow"
steps.expect_chips_of_the_sandbox "ZwbsWindow"
expect(text "ZwbsWindow/BetChangeBtn/num", "100")

-- At every shape of screen the cards lie inside the track's inner rim, with room all round. The band's picture
-- draws that rim 174.5 of its 793 units in from its edge: a racetrack, straight above and below, round at the ends.
local ROOM = 12
local function expect_cards_inside_the_rim()
  local band = layout_box("ZwbsWindow", find "IsTheLotteryPanel/Band")
  local inset = (band[4] - band[2]) * 174.5 / 793
  local left, bottom, right, top = band[1] + inset, band[2] + inset, band[3] - inset, band[4] - inset
  local radius, middle = (top - bottom) / 2, (top + bottom) / 2
  local function room_at(x, y)
    local ends = math.max(0, left + radius - x, x - (right - radius))
    return radius - math.sqrt(ends * ends + (y - middle) ^ 2)
  end
  for _, card in ipairs { "0", "4", "10", "14" } do
    local box = layout_box("ZwbsWindow", find("MyBetPanel/" .. card))
    for _, corner in ipairs { { box[1], box[2] }, { box[1], box[4] }, { box[3], box[2] }, { box[3], box[4] } } do
      local room = room_at(corner[1], corner[2])
      if room < ROOM then
        error(("card %s's corner %s lies %.1f from the rim"):format(card, describe(corner), room))
      end
    end
  end
end
for _, shape in ipairs(require("app.shapes").SHAPES) do
  screen(shape[1], shape[2])
  frames(2)
  expect_cards_inside_the_rim()
end
screen(1600, 720)
frames(2)

-- A refused bet changes nothing; the next is taken, and its reply, the whole stake of the round, closes the
-- areas until the next round.
reply_next(BET, BET, { iRet = 10001 })
tap "TableChipsPanel/3"
wait(0.5)
expect(text "MyBetPanel/3/Mynum", "0")
tap "ZwbsWindow/BetChangeBtn"
wait_for_text("ZwbsWindow/BetChangeBtn/num", "1000")
tap "TableChipsPanel/3"
wait_for_text("MyBetPanel/3/Mynum", "1000")
expect(sent(BET)[#sent(BET)].betData, { { areaId = 3, data = 1000000 } })
wait_for_gone "ZwbsWindow/TableChipsPanel"
steps.expect_chips_of_the_sandbox "ZwbsWindow"
shot "wheels/zwbs-betting"

-- An ordinary win: the light runs under the masks, stops on a slot of area 3, and the table lights it.
sandbox.zwbs { results = { 3 }, type = 0 }
wait_for("IsTheLotteryPanel/TurntableMask", 30)
wait(1)
shot "wheels/zwbs-ring"
wait_for("IsTheLotteryPanel/Results/ShowResult1", 30)
expect(text "ShowResult0/bg/Multiple1", "12")
wait(0.5)
shot "wheels/zwbs-result"
-- Area 3 pays twelve times its 1000.
wait_for_text("ZwbsWindow/WinNum", "12000")
steps.wait_for_betting("ZwbsWindow", 40)
steps.expect_chips_of_the_sandbox "ZwbsWindow"
expect(shown "TotalBetPanel/Down1", true)

-- Counted auto: the round's bet goes out again at each round start.
tap "TableChipsPanel/7"
wait_for_text("MyBetPanel/7/Mynum", "1000")
tap "ZwbsWindow/AutoChoice"
-- The counts open above the track.
shot "wheels/zwbs-auto-counts"
tap "AutoPanel/10"
expect(wait_for_sent "MSGID_ZWBS_AUTO_BET", { autoCount = 10, betData = { { areaId = 7, data = 1000000 } } })
wait_for "AutoBtn/FG"
sandbox.zwbs { results = { 12 }, type = 0 }
wait_for("IsTheLotteryPanel/Results/ShowResult1", 40)
local before = #sent(BET)
steps.wait_for_betting("ZwbsWindow", 40)
wait_until(function() return #sent(BET) > before end, "the automatic bet")
wait_for_text("MyBetPanel/7/Mynum", "1000")
steps.expect_chips_of_the_sandbox "ZwbsWindow"
-- The auto button stops it; a round without bets lets the player go.
tap "ZwbsWindow/AutoBtn/FG"
wait_for "AutoBtn/BG"
sandbox.zwbs { results = { 1 }, type = 0 }
wait_for("IsTheLotteryPanel/Results/ShowResult1", 40)
steps.wait_for_betting("ZwbsWindow", 40)
steps.expect_chips_of_the_sandbox "ZwbsWindow"
expect(text "MyBetPanel/7/Mynum", "0")
tap "ZwbsWindow/returnBtn"
wait_for_scene "Lobby_Scene"
