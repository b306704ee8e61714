-- The player's own profile: the card, a rename, a signature, avatars bought and worn, and titles; then another
-- player's profile.
local steps = require "lobby.profile.steps"

sign_in_with_account()
steps.open_own()
wait_for_text("PlayerInfo/Card/Level", "LV.1")
-- Chips are shown as the player counts them, not in the thousandths they travel in, as the lobby shows them.
expect(text "PlayerInfo/Card/Chips", "100,000.00")
expect(shown "PlayerInfo/Main/Edit", true)
expect(shown "PlayerInfo/Main/Friend", false)
steps.look "player-info"
sparks_cover_no_words("PlayerInfo/RankingLights", "PlayerInfo")
-- The word on titles lies over the window, and closes.
tap "PlayerInfo/Card/AboutTitles"
wait_for_text("PlayerInfo/TitleHelp/Text", "Reach an achievement and wear its badge as your title.")
steps.look "title-help"
tap "PlayerInfo/TitleHelp/Close"
wait_for_gone "PlayerInfo/TitleHelp"

-- Showing the window again replaces its proxy, whose replies are then handled once.
in_client "Hall.UIManager.Show 'PlayerInfo'"
wait(0.4)
local refreshed = #sent "MSGID_NEWSHORTDATA_REQ"

-- The first rename is free; the next one has a price, which the player confirms.
tap "PlayerInfo/Main/Edit"
wait(0.5)
steps.look "edit-panel"
type_into("PlayerInfo/EditPanel/Nickname", "Lucky")
tap "PlayerInfo/EditPanel/Rename"
expect(wait_for_sent "MSGID_MODIFYUSERDATA_REQ", { szNickName = "Lucky" })
steps.toast "Your profile has been changed."
wait_for_text("PlayerInfo/Card/Name", "Lucky")
-- One request from this window's proxy, one from the main page's.
expect(#sent "MSGID_NEWSHORTDATA_REQ", refreshed + 2)
type_into("PlayerInfo/EditPanel/Nickname", "Lucky Two")
tap "PlayerInfo/EditPanel/Rename"
steps.toast "at most 7 characters"
type_into("PlayerInfo/EditPanel/Nickname", "Lucky2")
tap "PlayerInfo/EditPanel/Rename"
steps.dialog "Renaming costs 200 chips"
tap "OperaPopUp/=OK"
expect(wait_for_sent "MSGID_MODIFYUSERDATA_REQ", { szNickName = "Lucky2" })
wait_for_text("PlayerInfo/Card/Name", "Lucky2")

-- A free avatar is worn at once; a dearer one is bought first.
tap "PlayerInfo/Head2/Touch"
expect(wait_for_sent "MSGID_MODIFYUSERDATA_REQ", { szUserHead = "3" })
wait_until(function() return shown "PlayerInfo/Head2/InUse" end, "the mark of the avatar in use")
tap "PlayerInfo/Head9/Touch"
wait_for_text("PlayerInfo/BuyHead/Buy/Label", "Buy for 1,000")
steps.look "buy-head"
tap "PlayerInfo/BuyHead/Buy"
expect(wait_for_sent "MSGID_BUYHEADWITHCHIPS_REQ", { szUserHead = "10" })
steps.toast "The avatar is yours."
expect(wait_for_sent "MSGID_MODIFYUSERDATA_REQ", { szUserHead = "10" })
wait_for_gone "PlayerInfo/BuyHead"

-- A refused purchase changes nothing; nor does one the player cannot afford.
local modified = #sent "MSGID_MODIFYUSERDATA_REQ"
tap "PlayerInfo/Head10/Touch"
sandbox.profile_refusal {}
tap "PlayerInfo/BuyHead/Buy"
steps.toast "Error number: 10001"
expect(shown "PlayerInfo/BuyHead", true)
expect(#sent "MSGID_MODIFYUSERDATA_REQ", modified)
sandbox.account { chips = 1000 }
in_client "Hall.PublicProxy.sendShortDataReq()"
wait(0.3)
tap "PlayerInfo/BuyHead/Buy"
steps.toast "You do not have enough chips"
expect(text "PlayerInfo/Card/Chips", "1.00")
tap "PlayerInfo/BuyHead/Close"
wait_for_gone "PlayerInfo/BuyHead"
tap "PlayerInfo/EditPanel/Return"
wait_for_gone "PlayerInfo/EditPanel"

-- The signature goes as typed.
type_into("PlayerInfo/Sign", "Lucky [me]")
tap "PlayerInfo/SaveSign"
expect(wait_for_sent "MSGID_MODIFYUSERDATA_REQ", { szSign = "Lucky [me]" })

-- A title is worn from the achievements; a refused change leaves the badge.
tap "PlayerInfo/AchievementsTab"
wait_for "PlayerInfo/Achievements/item0/Picture"
steps.look "achievements"
-- The chips theme counts its goal and its progress in chips, a third of the way here.
local function badge(name, dy)
  for _ = 1, 12 do
    for _, label in ipairs(find_all "PlayerInfo/Achievements/item*/Name") do
      local picture = driver.path_of(label):gsub("/Name$", "/Picture")
      if text(label) == name and touchable(picture) then return picture end
    end
    drag("PlayerInfo/Achievements/item0", 0, dy or 150)
    wait(0.4)
  end
  error("no badge " .. name)
end
tap(badge "High Roller I")
wait_for_text("PlayerInfo/Detail/Name", "High Roller I")
expect(text "PlayerInfo/Detail/Goal", "Win 500,000 chips in all")
expect(text "PlayerInfo/Detail/Progress/Label", "166,666/500,000")
expect(math.abs(field("PlayerInfo/Detail/Progress", "ProgressBar", "value") - 1 / 3) < 0.01, true)
tap "PlayerInfo/Detail/Close"
wait_for_gone "PlayerInfo/Detail/Name"
tap(badge("Regular I", -150))
tap "PlayerInfo/Detail/Wear"
expect(wait_for_sent "MSGID_CHANGEACHIEVEMENT_REQ", { iAchievementId = 1 })
wait_for "PlayerInfo/Card/Achievement"
tap "PlayerInfo/Achievements/item0/Picture"
sandbox.profile_refusal { code = 10003 }
tap "PlayerInfo/Detail/TakeOff"
expect(wait_for_sent "MSGID_CHANGEACHIEVEMENT_REQ", { iAchievementId = 0 })
steps.toast "Error number: 10003"
expect(shown "PlayerInfo/Card/Achievement", true)
-- This refusal is the title tab's own business: it says nothing.
sandbox.profile_refusal { code = 10001 }
tap "PlayerInfo/Detail/TakeOff"
expect(wait_for_sent "MSGID_CHANGEACHIEVEMENT_REQ", { iAchievementId = 0 })
wait(0.3)
expect(shown "OperaAlert", false)
expect(shown "PlayerInfo/Card/Achievement", true)
tap "PlayerInfo/Detail/Close"
tap "PlayerInfo/AccountTab"
wait_for "PlayerInfo/Security/Overview"
tap "PlayerInfo/Close"
wait_for_gone "PopupRoot/PlayerInfo"

-- Another player's profile starts with the achievements, and offers friendship instead of editing.
steps.open_other(900005)
wait_for_text("PlayerInfo/Card/Name", "Old Chen")
expect(shown "PlayerInfo/Main/Edit", false)
expect(shown "PlayerInfo/Main/Friend", true)
expect(shown "PlayerInfo/Achievements", true)
tap "PlayerInfo/AccountTab"
wait(0.2)
expect(shown "PlayerInfo/Security", false)
-- Only the shown player's record fills the card, whoever asked for another.
in_client "Hall.PublicProxy:sendGetBaseData { iUserID = 100001 }"
wait(0.5)
expect(text "PlayerInfo/Card/Name", "Old Chen")
steps.look "other-player"
