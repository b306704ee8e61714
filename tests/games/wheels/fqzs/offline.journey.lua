-- With its switch on, birds and beasts play a round against its simulator, and nothing reaches the game
-- server: the room data, betting 1 s later for 10 s, the draw for 7 s, and every draw the silver shark with the
-- peacock after it and a win of 1000.
local W = "FqzsWindow"

sign_in_as_guest()
in_client "Hall.GlobalVariable.FqzsTestCode = true"
enter_game "Fqzs"
wait_for_log("FqzsGame.Start", 10)
expect(in_client [[local s = Hall.FqzsTestCode.Instance()
  return s.result .. ":" .. s.userWin]], "8:1000000")
wait_for("PleaseBettingPanel/TableChipsPanel", 5)
wait(0.5)
local opened = now()
tap "Chips/10"
tap "TableChipsPanel/6"
wait_for_text("MyBetPanel/6/Mynum", "10")
wait_for_text("MyBetPanel/6/Allnum", "10")
wait_for_text("TimeTitle", "Drawing", 12)
expect(math.abs(now() - opened - 10) < 1, true)
local drawn = now()
wait_until(function() local p = find("ShowResultPanel").position; return (p.y or p[2]) < 100 end, "the result panel", 20)
expect(now() - drawn > 7, true)
wait(1.2)
shot "wheels/fqzs-silver-shark"
-- The silver shark pays 24, and the peacock follows it.
expect(text "SharkLottery/SharkType/Multiple", "x24")
expect(text "CommonLottery/Animal/Multiple", "x40")
expect(text "ShowResultPanel/ResultNum/Num", "1000")
expect(#sent "MSGID_FQZS_JOIN_ROOM", 0)
expect(#sent "MSGID_FQZS_OWN_BET", 0)
in_client "Hall.GlobalVariable.FqzsTestCode = false"
