wait_for_login_window()
shot "signin/login"
sign_in_as_guest()
local request = wait_for_sent "MSGID_LOGIN_REQ"
expect(request, { szloginType = "guest", iplatformID = 1 })
expect(Hall.AccountUtil.UserID, sandbox.account({}).id)
Hall.PublicProxy.sendShortDataReq()
wait(0.1)
expect(Hall.AccountUtil.PlayerChips, sandbox.account({}).chips)
