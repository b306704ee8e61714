-- The pop-up of a reached achievement: at once in the lobby, one after the other when they were queued,
-- each closing by itself or by a tap and running its action once.
local steps = require "lobby.profile.ranks.steps"
local look = steps.look

sign_in_as_guest()
push("gate", "MSGID_ACHIEVEMENTDONE_RES", { iAchievementId = 4, iIsAutoChange = 1 })
wait_for_text_containing("AchievementGet/Line", "Veteran")
expect(in_client "return Hall.HallData.UserBaseData.iUserAchievementId", 4)
look "achievement-get"
-- It closes by itself 3.7 s after it opened.
wait(2.8)
expect(shown "AchievementGet/Line", true)
wait(0.7)
expect(shown "AchievementGet/Line", false)

-- Queued during a game, the pop-ups come up oldest first, each after the previous one has closed.
in_client [[
  local store = Hall.AchievementDataMgr.getInstance()
  for _, id in ipairs { 7, 10, 7, 13 } do store:AddPopWindowRecord(id) end
  Shown = {}
  function Drain()
    if store:GetPopWindowRecordCount() == 0 then Drained = true return end
    local id = store:GetPopWindowRecord()[1]
    Shown[#Shown + 1] = id
    Hall.UIManager.Show("AchievementGet", id, Drain)
    store:RemovePopWindowRecord(id)
  end
  Drain()]]
expect(in_client "return #Hall.AchievementDataMgr.getInstance():GetPopWindowRecord()", 2)
wait_for_text_containing("AchievementGet/Line", "Winner")
tap "AchievementGet/Anywhere"
wait_for_text_containing("AchievementGet/Line", "Companion")
tap "AchievementGet/Anywhere"
wait_for_text_containing("AchievementGet/Line", "Wheel Fan")
wait(4)
expect(in_client "return Drained", true)
expect(in_client "return Shown", { 7, 10, 13 })
expect(shown "AchievementGet/Line", false)
