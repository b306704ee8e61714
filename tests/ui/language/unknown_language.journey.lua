-- A stored language that the client has no texts for is read as English, and the log says so: the sign-in window,
-- the lobby's settings and its sounds (a sound that cannot be found fails the journey) are those of English.
for _, number in ipairs { 999, 100, 42, -1 } do
  stop()
  language(number)
  wait_for_login_window()
  expect(logged(("no texts in language %d"):format(number))[1] ~= nil, true)
  expect(texts "AutoUpdate",
    { "Play as guest", "Account", "Phone", "WeChat", "Facebook", "Version 1.2.3", "Invite", "Feedback" })
  sign_in_as_guest()
  tap "MainPage/Settings"
  wait(0.4)
  expect(texts "SystemSetting",
    { "Settings", "Music", "Sound", "Language and account", "Notices", "Customer service", "World chat", "Sign out" })
  tap "SystemSetting/Sound"
  tap "SystemSetting/Sound"
  tap "SystemSetting/Main/Close"
  wait_for_gone("SystemSetting", 1)
end
expect(in_client "return Hall.LanUtil.CurrentLanguage()", 10)
