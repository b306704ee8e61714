-- Every profile and progression window on the narrowest screen in English and the widest in Chinese: each opens
-- from the main page, shows its words in the player's language, and closes by its own button.
local steps = require "lobby.profile.steps"

local function more(entry)
  return function()
    tap "MainPage/More"
    tap("MoreMenu/" .. entry)
  end
end

local function own_profile()
  steps.open_own()
  tap "PlayerInfo/AchievementsTab"
  wait_for "PlayerInfo/Achievements/item0/Picture"
end

-- name, how it opens, a label that must read in the player's language, its close button.
local WINDOWS = {
  { "player-info", own_profile, "PlayerInfo/Achievements/item0/Name", { "Regular I", "常客 I" }, "PlayerInfo/Close" },
  { "settings", function() tap "MainPage/Settings" end, "SystemSetting/Main/Title", { "Settings", "设置" },
    "SystemSetting/Main/Close" },
  { "tasks", function() tap "MainPage/Tasks" end, "Task/Task1/Claim/Label", { "Claim", "领取" }, "Task/Close" },
  { "ranking", function() tap "MainPage/Ranking" end, "Ranking/Winners/Label", { "Winners", "赢家榜" },
    "Ranking/Close" },
  { "lucky-wheel", function() tap "MainPage/Wheel" end, "RotatePlateWindow/Free/Time", { "Ready", "可领取" },
    "RotatePlateWindow/Close" },
  { "seven-day", function() tap "MainPage/SevenDay" end, "SevenDayWindow/Packet4/State", { "Tomorrow", "明天" },
    "SevenDayWindow/Close" },
  { "vip", more "VIP", "VIP/Hint", { "Tap a level to see what it brings.", "点击等级查看特权" }, "VIP/Close" },
  { "free-chips", more "FreeChips", "FreeChips/Amount", { "500.00 chips", "500.00金币" }, "FreeChips/Close" },
  { "login-gifts", more "ContinuslLog", "ContinuslLog/Day3/Amount", { "3,000.00 chips", "3,000.00金币" },
    "ContinuslLog/Close" },
}

local function tour(size, language, suffix)
  for _, window in ipairs(WINDOWS) do
    local name, open, label, words, close = table.unpack(window)
    open()
    wait_for_text(label, words[language])
    steps.look(name .. suffix)
    tap(close)
    wait_for_gone(label)
  end
end

screen(1024, 768)
sign_in_as_guest()
tour({ 1024, 768 }, 1, "-4x3")

-- The pop-ups that a server or a game opens: each fits, and goes by its own button.
in_client [[Hall.UIManager.Show("VipGiveChips", 3000)]]
wait_for_text_containing("VipGiveChips/Offer", "3000 chips")
steps.look "vip-gift-4x3"
tap "VipGiveChips/Close"
wait_for_gone "VipGiveChips/Offer"
in_client "Hall.HallData.VipExtraChips = 25000000; Hall.UIManager.Show('VipExtraChips')"
wait_for_text("VipExtraChips/Amount", "25,000")
steps.look "vip-extra-4x3"
tap "VipExtraChips/Close"
wait_for_gone "VipExtraChips/Amount"
in_client [[Hall.UIManager.Show("LevelUp", 4)]]
wait_for_text("LevelUp/Reward", "400.00")
steps.look "level-up-4x3"
tap "LevelUp/Collect"
wait_for_gone "LevelUp/Reward"

-- The player changes the language as a player does, in the settings.
tap "MainPage/Settings"
tap "SystemSetting/Options"
tap "SystemSetting/Chinese"
wait_for_text("SystemSetting/ChangeAccount/Label", "切换账号")
tap "SystemSetting/SetPanel/Close"
tap "SystemSetting/Main/Close"
wait_for_gone "SystemSetting"
screen(1600, 720)
wait(0.5)
tour({ 1600, 720 }, 2, "-zh-20x9")
