-- What the sign-in journeys share.
local steps = {}

-- A toast, which lies on nothing of the window in front.
function steps.toast(words) toast_covers_nothing(words) end

function steps.dialog(words, seconds) wait_for_text_containing("OperaPopUp", words, seconds) end

function steps.last(id)
  local all = sent(id)
  return all[#all]
end

-- Back to the login window, the way that the server does it.
function steps.kick()
  push("gate", "MSGID_KICKOUTPLAYER")
  wait_for_login_window()
end

function steps.never_logged(...)
  for _, secret in ipairs { ... } do expect(logged(secret), {}, "log lines with " .. secret) end
end

-- A picture of a window that has finished opening.
function steps.look(name)
  wait(0.4)
  shot("signin/" .. name)
end

return steps
