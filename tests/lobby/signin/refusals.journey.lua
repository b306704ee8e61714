-- Every way in which a sign-in is refused or runs out of time, and the way on from each.
local steps = require "lobby.signin.steps"
local dialog = steps.dialog

local function guest_meets(words)
  tap "AutoUpdate/Guest"
  dialog(words)
end

local function answer(button)
  tap("OperaPopUp/" .. button)
  wait(0.3)
  expect({ scene(), shown "OperaPopUp" }, { "Update_Scene", false })
end

local function gate_login_says(code)
  reply_next("MSGID_LOGINLOGIC_REQ", "MSGID_LOGINLOGIC_RES", { stLoginLogicRes = { iEno = code } })
end

wait_for_login_window()
refuse "login"
guest_meets "cannot be reached"
steps.look "unreachable"
answer "Cancel"
accept "login"

-- An answer that comes after the time-out is ignored.
drop_next "MSGID_LOGIN_REQ"
local asked = now()
guest_meets "did not answer"
expect(math.floor(now() - asked), 7, "seconds until the time-out")
push("login", "MSGID_LOGIN_RES", { stCGameLoginRes = { iResultId = 10000, iActorID = 5, szSvrToken = "late" } })
expect(Hall.AccountUtil.UserID, 0)
answer "Cancel"

reply_next("MSGID_LOGIN_REQ", "MSGID_LOGIN_RES", { stCGameLoginRes = { iResultId = 10002 } })
guest_meets "was refused"
answer "Confirm"

gate_login_says(2)
guest_meets "suspended"
answer "Ok"
gate_login_says(10055)
guest_meets "was refused"
answer "Confirm"
gate_login_says(10006)
tap "AutoUpdate/Guest"
dialog("could not be loaded", 1)
answer "Cancel"
reply_next("MSGID_LOGINLOGIC_REQ", "MSGID_DATALOAD_RES", { stDataLoadRes = { iResult = 10001 } })
guest_meets "could not be loaded"
answer "Cancel"

-- A gate that cannot be reached during sign-in is tried once more, in silence.
refuse "gate"
tap "AutoUpdate/Guest"
wait(8)
expect(shown "OperaPopUp", false)
accept "gate"

reply_next("MSGID_LOGIN_CHECK", "MSGID_LOGIN_CHECK", { SALoginCheck = { result = 8 } })
tap "AutoUpdate/ByAccount"
type_into("AccountPanel/Account", "13800138000")
type_into("AccountPanel/Password", "demo123")
tap "AccountPanel/SignIn"
dialog "suspended"
answer "Ok"
tap "AccountPanel/Close"

drop_next "MSGID_LOGINLOGIC_REQ"
guest_meets "could not be loaded"
tap "OperaPopUp/Confirm"
wait_for_lobby()

steps.kick()
reply_next("MSGID_LOGIN_REQ", "MSGID_LOGIN_RES", {})
guest_meets "was refused"
tap "OperaPopUp/Cancel"
wait_for_quit()
