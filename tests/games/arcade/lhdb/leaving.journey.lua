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
