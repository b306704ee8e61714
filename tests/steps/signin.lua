-- Getting into the lobby.

function wait_for_login_window() wait_for_text_containing("AutoUpdate/Version", ".") end

-- Until the lobby has opened and what it asks on opening has been answered.
function wait_for_lobby()
  wait_for_scene "Lobby_Scene"
  wait(0.2)
end

function sign_in_as_guest()
  tap("AutoUpdate/Guest", 30)
  wait_for_lobby()
end

-- By default with the account that the sandbox starts with.
function sign_in_with_account(account, password)
  tap("AutoUpdate/ByAccount", 30)
  type_into("AccountPanel/Account", account or "13800138000")
  type_into("AccountPanel/Password", password or "demo123")
  tap "AccountPanel/SignIn"
  wait_for_lobby()
end
