-- The marquees over a game's room: the top one shows the game's records in turn, the bottom one its latest wins.
local function mode() return in_client "return Hall.GlobalVariable.current_gamemode" end

preferences { CatchFishDesc = 1 }
sign_in_as_guest()
enter_game "CatchFish"
wait_for "CatchFish/Seat0/CatchFishCannon"
local fishing = mode()

-- Another game's records stay out of this room.
push("gate", 1262, { iModeId = fishing + 1, astmarqueeList = { { iMarqueeType = 1, iparam1 = 5000 } } })
wait(0.5)
expect(shown "RoomMarquee/Top", false)

push("gate", 1262, { iModeId = fishing, astmarqueeList = { { iMarqueeType = 13, iparam1 = 4 } } })
wait_for_text("RoomMarquee/Top/Plaque/Figure", "4")
push("gate", 1263, { iModeId = fishing, astmarqueeList = {
  { iMarqueeType = 13, szname = "[ff0000]Ada", ivip = 2 } } })
wait_for_text_containing("RoomMarquee/Bottom/Text", "caught a big one")
wait(0.5)
shot "mainpage/room-marquees"

-- Each record stays its while, and then the strip goes.
wait_for_gone("RoomMarquee/Top", 8)
wait_for_gone("RoomMarquee/Bottom", 8)
