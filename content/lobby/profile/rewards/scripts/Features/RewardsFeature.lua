-- Daily rewards: the login gift opens by itself when one is due, on the main page.
local function offer_login_gift()
  if Hall.HallData.ContinusLoginDay > 0 and Hall.GlobalVariable.CurrentScene == "Lobby_Scene"
      and not Hall.UIManager.GetUIActiveInHierarchy "ContinuslLog" then
    Hall.UIManager.Show "ContinuslLog"
  end
end

return {
  on = { MINIRANKINFO_RES = offer_login_gift },
  more = {
    { window = "ContinuslLog", label = 2948, icon = "more_login_gifts", order = 20 },
    { window = "SevenDayWindow", label = 2949, icon = "more_seven_day", order = 20 },
    { window = "SevenDayLoginWindow", label = 2952, icon = "more_carnival", order = 20 },
  },
}
