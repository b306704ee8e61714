-- A small catch's tip that shows as the screen changes its shape, as a tablet turns or a window is drawn
-- wider, is placed again: at the top right seat, clear of the skill buttons along the right edge at 4:3, it
-- finds no room beside them at 16:9 and is left out rather than laid under them.
local steps = require "games.fishing.newjinchan.steps"
local WINDOW = "NewJinChanWindow"

screen(1024, 768)
sign_in_as_guest()
steps.sit_at(0)
push("NewJinChan", "MSGID_CATCHFISH_UPDATE_PLAYER_RES", { iAddPlayer = 1, stPlayer = { iPlayerID = 70003,
  szUserHead = "2", iSeat = 3, szNickName = "Neighbour", stChips = { iLongValue = 5000000 } } })
wait_for(WINDOW .. "/Seat3/Player")
local _, gid = steps.place(steps.MOONLET, 980, 560)
push("NewJinChan", "MSGID_CATCHFISH_DELETE_FISH_RES", { iPlayerID = 70003, listCatch = { { fishGID = gid, getChip = 800 } } })
wait_for(WINDOW .. "/Seat3/SmallFish")
wait(0.6)
expect_apart(WINDOW, "Seat3/SmallFish/Card", "Skills")
screen(1334, 750)
wait(0.3)
expect(shown(WINDOW .. "/Seat3/SmallFish"), false)
shot "newjinchan/tip-after-turn"
