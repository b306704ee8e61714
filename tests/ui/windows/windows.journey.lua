-- Stacked windows, the dialog, the waiting screen, toasts, avatars, the rules and a change of language.
local function manager(call) in_client("Hall.UIManager." .. call) end
local function heard() return in_client "local words = heard; heard = nil; return words" end
local function blocked(path) return not touchable(path) end

wait_for_start_up()
Hall.DownloadManager.Instance():StartDownload(900000, { "kitres" })
wait_until(function() return Hall.SyncLoadManager.LoadPrefab("kitres", "SampleHome") end, "the sample windows")
manager 'Show("SampleHome")'

for index = 1, 6 do
  find(("Avatar%d/Head"):format(index)):AddComponent("AvatarView"):Show(index)
end
wait_until(function() return #fetched "headImg/head_6.png" > 0 end, "the avatars")

-- A blank cancel text gives one button.
manager 'ShowPopUp("Notice", "The server cannot be reached.", "Retry", " \t", function() heard = "retry" end)'
expect(shown "OperaPopUp/Cancel", false)
wait(0.3)
shot "ui/dialog-one-button"
tap "OperaPopUp/=Retry"
expect(heard(), "retry")

-- A page that hides the one before gives it back.
manager 'Show("SampleShop")'
expect(shown "SampleHome", false)
tap "SampleShop/Back"
wait_for "SampleHome"

-- Each pop-up dims and blocks all that lies below it.
manager 'Show("SampleMail")'
manager 'Show("SampleGift")'
frames(2)
assert(touchable "SampleGift/Close" and blocked "SampleMail/Close" and blocked "RulesButton")
shot "ui/stacked-windows"
-- One shown again comes back above the one opened after it.
manager 'Hide("SampleMail", false)'
manager 'Show("SampleMail")'
frames(2)
assert(touchable "SampleMail/Close" and blocked "SampleGift/Close")
tap "SampleMail/Close"
tap "SampleGift/Close"

-- The action of one dialog opens the next.
manager [[ShowPopUp("Notice", "Leave the table, [ff0000]Ann? Your bets stay in play until the round ends.",
  "OK", "Cancel", function()
    Hall.UIManager.ShowPopUp("Notice", "Second", "OK", "Cancel", nil, function() heard = "no" end)
  end)]]
wait_for_text_containing("OperaPopUp/Content", "[ff0000]Ann")
wait(0.3)
assert(blocked "RulesButton")
shot "ui/dialog"
tap "OperaPopUp/Confirm"
wait_for_text("OperaPopUp/Content", "Second")
tap "OperaPopUp/Cancel"
expect({ heard(), shown "OperaPopUp" }, { "no", false })

-- The waiting screen blocks at once and shows late. The action of one time-out begins the next wait.
manager 'ShowWaitting("", function() heard = "late"; Hall.UIManager.ShowWaitting() end)'
frames(2)
assert(blocked "RulesButton" and not shown "Waitting/Spinner")
wait(5.1)
shot "ui/waiting"
assert(heard() == nil)
wait(0.3)
expect({ heard(), shown "Waitting" }, { "late", true })
wait_for_text("OperaAlert/Label", "The request timed out. Please try again.", 6)
expect(shown "Waitting", false)
wait_for_gone "OperaAlert"

-- Of ten toasts seven wait, and they come newest first.
for number = 1, 10 do manager(('ShowAlert("Toast %d: you do not have enough chips.")'):format(number)) end
local seen, order = {}, {}
for frame = 1, 480 do
  frames(1)
  if frame == 100 then shot "ui/toasts" end
  for _, words in ipairs(shown "OperaAlert" and texts "PopupRoot" or {}) do
    if not seen[words] then order[#order + 1] = words:match "%d+" end
    seen[words] = true
  end
end
expect({ table.concat(order, " "), shown "OperaAlert" }, { "7 6 5 4 3 2 1", false })

-- The rules open by themselves on the first visit only.
local rules = find("SampleHome/Rules"):GetComponent "Explanation"
rules:isFirstTimeOpen("BaccaratDesc", 10000, true)
wait_for_text_containing("RulesPanel/Article/Label", "nearer to 9")
shot "ui/rules"
tap "RulesPanel/Close"
rules:isFirstTimeOpen("BaccaratDesc", 10000, true)
expect(shown "RulesPanel", false)

-- The arrows of paged help change only at its ends, and it reopens on the first page.
local help = find("SampleHome"):Find "PagedHelp"
help:SetActive(true)
for _, turn in ipairs { { "Previous", 1 }, { "Next", 2 }, { "Previous", 2 }, { "Next", 3 }, { "Next", 3 },
                        { "Previous", 2 } } do
  tap("PagedHelp/" .. turn[1])
  expect({ shown("PagedHelp/Page" .. turn[2]), count "PagedHelp/Box/Page*" }, { true, 1 })
end
shot "ui/paged-help"
tap "PagedHelp/Close"
help:SetActive(true)
assert(shown "PagedHelp/Page1")
tap "PagedHelp/Close"

-- Shown, hidden and inactive labels all follow the language.
manager 'Show("SampleShop")'
in_client 'Hall.LanguageSetting.LanguageSelect = 40; Hall.AppFacade.SendNotification("TAB_LANGUAGE")'
wait_for_text("SampleShop/Title", "商店")
tap "SampleShop/Back"
wait_for_text("SampleHome/TopBar/Title", "首页")
rules:isFirstTimeOpen("BaccaratDesc", 10000, true)
tap "RulesButton"
wait_for_text("RulesPanel/Title", "游戏规则")
screen(1024, 768)
frames(2)
shot "ui/rules-chinese-tablet"
tap "RulesPanel/Close"
screen(1600, 720)
manager 'ShowPopUp("提示", Hall.LanUtil.getValue(10055), Hall.LanUtil.getValue(2013), Hall.LanUtil.getValue(2014))'
manager "ShowAlert(Hall.LanUtil.getValue(10018))"
wait(1.2)
shot "ui/dialog-chinese-wide"
