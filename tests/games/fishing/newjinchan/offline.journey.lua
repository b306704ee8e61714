-- With the offline switch on, the stand-in in the scene answers: the player alone at seat 0, a batch of fish
-- every 5 s along one path, and each shot paid without a frame on the connection.
local steps = require "games.fishing.newjinchan.steps"

sign_in_as_guest()
in_client "Hall.GlobalVariable.NewJinChanTestCode = true"
enter_game "NewJinChan"
wait_for "NewJinChanWindow/Seat0/NewJinChanCannon"
expect(#sent "MSGID_CATCHFISH_JOIN_ROOM_REQ", 0)
expect(text "Seat0/Player/Chips", "8990291100")
expect(#find_all "NewJinChanWindow/Seat*", 1)
wait_until(function() return #find_all "Fishes/*_*" >= 1 end, "the first batch")
wait(1)
for n = 1, 3 do
  steps.shoot(700, 500)
  wait_for_text("Seat0/Player/Chips", tostring(8990291100 - n * 100))
end
expect(#sent(steps.FIRE), 0)
in_client "Hall.GlobalVariable.NewJinChanTestCode = false"
