-- A sign-in's answer that comes when no sign-in is under way is ignored: at a table it neither offers to try again
-- nor signs in anew, which would drop the table's connection; in the lobby a refusal sends nobody back.
local function expect_nothing_asked(where)
  wait(8) -- longer than any step of a sign-in may take
  expect({ scene(), shown "OperaPopUp", shown "Waitting" }, { where, false, false })
end

preferences { videoPokerDesc = 1 }
sign_in_as_guest()
local me = Hall.AccountUtil.UserID
enter_game "VideoPoker"
wait_for_text_containing("Videopoker/Tips", "then deal", 20)
local login_res = id_number "MSGID_LOGIN_RES"
push("VideoPoker", login_res, hostile_body("VideoPoker", login_res, "none"))
push("VideoPoker", login_res, hostile_body("VideoPoker", login_res, "members", 3))
expect_nothing_asked "Game_VideoPoker"
expect(Hall.AccountUtil.UserID, me)
expect(connected "VideoPoker", true)
tap "Videopoker/Return"
wait_for_lobby()

push("gate", "MSGID_LOGINLOGIC_RES", { stLoginLogicRes = { iEno = 10055 } })
push("gate", "MSGID_LOGINLOGIC_RES")
expect_nothing_asked "Lobby_Scene"
