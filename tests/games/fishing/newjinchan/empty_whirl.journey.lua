-- The whirl's catch is held and tipped even when the server's list of it is empty: its show plays with
-- nothing to pay, and the seat keeps its balance.
local steps = require "games.fishing.newjinchan.steps"

sign_in_as_guest()
steps.sit_at(0)
local me = sandbox.account {}
push("NewJinChan", "MSGID_CATCHFISH_DELETE_FISH_RES", { iPlayerID = me.id, tag = 1, listCatch = {} })
wait_for "SKBuff1"
shot "newjinchan/empty-whirl"
wait(4)
expect(text "NewJinChanWindow/Seat0/Player/Chips", tostring(me.chips))
