-- Leaving: the quit dialog closes again; leaving with "save" keeps the level for the next visit, leaving
-- without it starts the next one at level 1; a refused exit keeps the player in the room.
local steps = require "games.arcade.lhdb.steps"
local EXIT = "MSGID_LHDB_EXIT_ROOM"

sandbox.lhdb { level = 2, drill = 4 }
steps.enter(500)
expect(steps.field "curRank", 2)
expect(steps.field "zuantouNnum", 18)
tap "LhdbWindow/Return"
wait_for "ExitPanel/Sure"
shot "lhdb/quit"
tap "ExitPanel/Close"
wait_for_gone "ExitPanel"

sandbox.lhdb { refuse = "exit" }
tap "LhdbWindow/Return"
tap "ExitPanel/Sure"
expect(wait_for_sent(EXIT), { iReset = true })
wait(1)
expect(scene(), "Game_Lhdb")
expect(shown "ExitPanel/Sure", true)

tap "ExitPanel/Sure"
wait_for_scene "Lobby_Scene"
enter_game "Lhdb"
steps.wait_for_room()
expect(steps.field "curRank", 2)
expect(steps.field "zuantouNnum", 18)

tap "LhdbWindow/Return"
tap "ExitPanel/NoSave"
expect(sent(EXIT)[3], { iReset = false })
wait_for_scene "Lobby_Scene"
enter_game "Lhdb"
steps.wait_for_room()
expect(steps.field "curRank", 1)
expect(steps.field "zuantouNnum", -1)

-- Leaving while a round plays out: the lobby says what the round brought, with the chips on its page those of
-- the wallet; a round of one line of one chip.
local function grouped(thousandths)
  local whole = tostring(thousandths // 1000):reverse():gsub("(%d%d%d)", "%1,"):reverse():gsub("^,", "")
  return ("%s.%02d"):format(whole, thousandths % 1000 // 10)
end
for _, case in ipairs { { gems = steps.CASCADE }, { gems = steps.still(4) } } do
  local before = sandbox.account {}.chips
  steps.start(case.gems)
  tap "LhdbWindow/Return"
  tap "ExitPanel/Sure"
  wait_for_scene "Lobby_Scene"
  local win = sandbox.account {}.chips - before + 1000
  local words = win > 0 and ("Your last round won %s; it is in your chips."):format(grouped(win))
    or "Your last round won nothing."
  wait_until(function() return shown("=" .. words) end, "the toast " .. words, 10)
  wait_for_text("MainPage/Chips/Value", grouped(sandbox.account {}.chips))
  if win > 0 then shot "lhdb/left-mid-round" end
  enter_game "Lhdb"
  steps.wait_for_room()
end
