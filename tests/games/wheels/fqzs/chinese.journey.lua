-- Birds and beasts in Chinese on a wide phone: the titles, the kinds' refusal, the help and the players
-- without a seat, the result panel, and back to the lobby.
language(40)
screen(1600, 720)
sign_in_as_guest()
enter_game "Fqzs"
wait_for("PleaseBettingPanel/TableChipsPanel", 60)
wait(2)
expect(text "TimeTitle", "下注时间")
tap "Chips/10"
tap "TableChipsPanel/2"
wait_for_text("MyBetPanel/2/Mynum", "10")
tap "TableChipsPanel/3"
wait_until(function() return shown "=不能同时押飞禽和走兽" end, "the kinds' refusal", 3)
shot "wheels/zh-fqzs-betting"

tap "FqzsWindow/HelpBtn"
wait_for "HelpPanel/Close"
wait(0.3)
shot "wheels/zh-fqzs-help"
tap "HelpPanel/Close"
wait_for_gone "HelpPanel/Close"
tap "Standing/NoSeat"
wait_for "UnSit/Close"
wait(1)
expect(text "UnSit/Count", "无座玩家：" .. count "UnSit/List/Player")
tap "UnSit/Close"
wait_for_gone "UnSit/Close"

sandbox.fqzs { results = { 0, 2 } }
wait_for_text("TimeTitle", "开奖时间", 30)
wait_until(function() local p = find("ShowResultPanel").position; return (p.y or p[2]) < 100 end, "the result panel", 50)
wait(1.2)
expect(text "ShowResultPanel/ResultNum/Num", "20")
shot "wheels/zh-fqzs-result"
wait_for("PleaseBettingPanel/TableChipsPanel", 30)
tap "FqzsWindow/ExitBtn"
wait_for_lobby()
