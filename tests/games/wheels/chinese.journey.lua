-- The three wheel games in Chinese, on a wide phone and on a 4:3 tablet: every button of the table, a refusal's
-- toast in the player's language, a draw and its result, and back to the lobby.
local steps = require "games.wheels.steps"

language(40)
screen(1600, 720)
sign_in_as_guest()

-- Opens and closes the table's panels, and takes a picture of each.
local function panels(window, name, help_close)
  tap(window .. "/HelpBtn")
  wait_for(help_close)
  wait(0.3)
  shot("wheels/zh-" .. name .. "-help")
  tap(help_close)
  wait_for_gone(help_close)
  tap "Standing/NoSeat"
  wait_for "UnSit/Close"
  wait(1)
  expect(text "UnSit/Count", "无座玩家：" .. count "UnSit/List/Player")
  shot("wheels/zh-" .. name .. "-seats")
  tap "UnSit/Close"
  wait_for_gone "UnSit/Close"
end

local function leave(window)
  wait_for(window .. "/TableChipsPanel", 60)
  tap(window .. "/" .. (window == "WxhhWindow" and "ReturnBtn" or "returnBtn"))
  wait_for_lobby()
end

-- The Speed Wheel: nothing to repeat yet, so its refusal reads in Chinese.
enter_game "Arcade"
steps.wait_for_betting "JsskWindow"
tap "JsskWindow/ContinueBtn"
steps.wait_for_toast "无法续押"
wait_for_gone("=无法续押", 10)
tap "JsskWindow/AutoChoice"
wait_for "AutoPanel/10"
shot "wheels/zh-jssk-betting"
tap "JsskWindow/AutoChoice"
panels("JsskWindow", "jssk", "HelpPanel/Close")
tap "JsskWindow/Setting"
wait_for "SystemSetting"
wait(0.5)
shot "wheels/zh-jssk-settings"
tap "SystemSetting/Close"
wait_for_gone "SystemSetting"
sandbox.jssk { results = { 2 }, left = true }
wait_for("IsTheLotteryPanel/Turntable", 40)
wait(1.2)
shot "wheels/zh-jssk-drawing"
-- The rest on a 4:3 screen, where the wheel's stand shows down to its base.
screen(1024, 768)
wait_for("VideoPanel/Video", 30)
wait(1.6)
shot "wheels/zh-jssk-single-4x3"
leave "JsskWindow"

-- The gem wheel.
enter_game "Mfbs"
steps.wait_for_betting "MfbsWindow"
tap "TableChipsPanel/3"
wait_for_text("MyBetPanel/3/Mynum", "1000")
shot "wheels/zh-mfbs-betting-4x3"
panels("MfbsWindow", "mfbs", "HelpPanel/Close")
sandbox.mfbs { results = { 3 } }
wait_for("IsTheLotteryPanel/Zero", 40)
wait(4)
shot "wheels/zh-mfbs-wheel-4x3"
wait_for("ResultPanel/WinAnim", 40)
wait(1)
shot "wheels/zh-mfbs-win-4x3"
leave "MfbsWindow"

-- Five Stars, wide again: its own refusal is Chinese too.
screen(1600, 720)
enter_game "Wxhh"
steps.wait_for_betting "WxhhWindow"
tap "ContinueBtn"
steps.wait_for_toast "无法续押"
wait_for_gone("=无法续押", 10)
tap "TableChipsPanel/2"
wait_for_text("MyBetPanel/2/Mynum", "10")
-- The board names its session and round.
expect(text("HistoryBetPanel/Total/inning"):match "^第%d+场$" ~= nil, true)
expect(text("HistoryBetPanel/Total/spieltag"):match "^第%d+局$" ~= nil, true)
shot "wheels/zh-wxhh-betting"
panels("WxhhWindow", "wxhh", "HelpPanel/Btn")
-- A change of language at the table rewrites what code put together.
local function choose(number)
  in_client(("Hall.LanguageSetting.LanguageSelect = %d\nHall.AppFacade.SendNotification('TAB_LANGUAGE')"):format(number))
  wait(0.3)
end
choose(10)
expect(text("HistoryBetPanel/Total/inning"):match "^Set %d+$" ~= nil, true)
expect(text("Standing/NoSeat/Watch"):match "^%d+ watching$" ~= nil, true)
choose(40)
expect(text("HistoryBetPanel/Total/spieltag"):match "^第%d+局$" ~= nil, true)
expect(text("Standing/NoSeat/Watch"):match "^%d+人观战$" ~= nil, true)
sandbox.wxhh { results = { 27 } }
wait_for("CountDownPanel/CountDown", 40)
wait_for("RotateIcons/Icon3", 40)
wait(2)
shot "wheels/zh-wxhh-reveal"
leave "WxhhWindow"
