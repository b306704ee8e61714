-- A table that comes back, after a cut or three seconds in another app, is the server's table: what its room
-- data names shows, what it does not name goes, the figures are the server's, and the next round plays.
local lhdb = require "games.arcade.lhdb.steps"
local horse = require "games.arcade.horse_racing.steps"
local arcade = require "games.arcade.steps"

local LEAVES = {
  { name = "a cut", leave = function(server) cut(server) end },
  { name = "the background", leave = function() background(3) end },
}

-- Treasure Cave, while the bonus ball falls: the drop was paid at the server, so the board goes, and the table
-- counts the server's chips with START free.
lhdb.enter(500)
for _, way in ipairs(LEAVES) do
  sandbox.lhdb { level = 3, drill = 14, points = 50 * 1000 }
  sandbox.lhdb { jar = 2 }
  lhdb.play(lhdb.still(6, 1, { [0] = 16 }))
  wait_for "LongZhuTanBao/Drop"
  local drops = #sent "MSGID_LHDB_LOOTING_START"
  tap "LongZhuTanBao/Drop"
  wait_until(function() return #sent "MSGID_LHDB_LOOTING_START" > drops end, "the drop", 3)
  wait(0.3)
  local rooms = #sent "MSGID_LHDBR_GET_ROOM_DATA"
  way.leave "Lhdb"
  wait_until(function() return #sent "MSGID_LHDBR_GET_ROOM_DATA" > rooms end, "the room after " .. way.name, 15)
  wait_for_gone("LongZhuTanBao", 5)
  expect(#sent "MSGID_LHDB_LOOTING_START", drops + 1)
  expect(lhdb.field "isEnterLongZhuTanBao", false)
  lhdb.expect_chips_of_the_sandbox()
  expect(lhdb.usable "BottomView/Start", true)
  expect(lhdb.field "curRank", 1)
  expect(lhdb.field "idleGems", 16)
  if way.name == "a cut" then
    shot "lhdb/back-after-the-drop"
    arcade.shots_at_other_shapes "lhdb/back-after-the-drop"
  end
  lhdb.play(lhdb.still(4))
  lhdb.expect_chips_of_the_sandbox()
end
tap "LhdbWindow/Return"
tap "ExitPanel/Sure"
wait_for_scene "Lobby_Scene"

-- The count of the server's messages of `id` that have reached the client so far; the table takes each in the
-- frame after.
local function told(id)
  local count = 0
  for _, line in ipairs(logged("协议号：" .. id_number(id) .. "，")) do
    if line:find("收到服务器信息", 1, true) then count = count + 1 end
  end
  return count
end

-- Horse Racing, during betting: the stakes that the server holds show on the areas and on the BET plate.
sandbox.account { chips = 600 * 1000 }
horse.enter_race()
for _, way in ipairs(LEAVES) do
  horse.wait_for_betting()
  horse.chip(50)
  horse.stake(3)
  wait_for_text("CurBetText", "50")
  local rooms = told "MSGID_HORSE_GET_ROOM_DATA"
  way.leave "HorseRacing"
  wait_until(function() return told "MSGID_HORSE_GET_ROOM_DATA" > rooms end, "the room after " .. way.name, 15)
  frames(2)
  expect(text(horse.area(3, "AllArea")), "50")
  expect(text "CurBetText", "50")
  horse.expect_chips_of_the_sandbox()
  horse.wait_for_finish()
  horse.wait_for_board()
end

-- Horse Racing, during the race: the board shows the race's totals and says that betting is closed, with no
-- countdown running, until the next round opens betting.
horse.wait_for_betting()
horse.chip(50)
horse.stake(3)
wait_for_text("CurBetText", "50")
wait_until(function() return shown "RacetrackPanel" end, "the race", 40)
for _, way in ipairs(LEAVES) do
  local rooms = told "MSGID_HORSE_GET_ROOM_DATA"
  way.leave "HorseRacing"
  wait_until(function() return told "MSGID_HORSE_GET_ROOM_DATA" > rooms end, "the room after " .. way.name, 15)
  frames(2)
  expect(shown "MidPanel/Closed", true)
  expect(shown "MidPanel/TimeTxt", false)
  expect(shown "RacetrackPanel", false)
end
shot "horse/closed"
horse.shots_at_other_shapes("horse/closed")
horse.wait_for_betting()
expect(shown "MidPanel/Closed", false)
horse.expect_chips_of_the_sandbox()
