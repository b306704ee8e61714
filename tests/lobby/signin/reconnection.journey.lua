-- Losing the gate and the game connection, being away, being put out, and coming back as somebody else.
local steps = require "lobby.signin.steps"
local SHORT_DATA, RECONNECT = "MSGID_NEWSHORTDATA_REQ", "MSGID_RECONNECT_REQ"

local function settled()
  wait(0.5)
  expect({ scene(), shown "OperaPopUp", shown "Waitting" }, { "Lobby_Scene", false, false })
end

sign_in_as_guest()
local hub, core = Hall.PublicProxy, Hall.CoreManager.Instance()
local guest = Hall.AccountUtil.UserID
expect(#sent(RECONNECT), 0)

-- A move that the server carried out while the connection was down, its reply lost with it: every reconnection
-- asks for the figures once, and the main page shows the server's at once.
sandbox.account { chips = 900000 }
local before = #sent(SHORT_DATA)
cut "gate"
expect(wait_for_sent(RECONNECT), { iActorID = guest })
wait_for_text("MainPage/Chips/Value", "900.00", 1)
settled()
expect(#sent(SHORT_DATA) - before, 1)

-- A request made while the gate is down is sent, once, when it is back, beside those figures.
sandbox.account { chips = 777000 }
before = #sent(SHORT_DATA)
hub.DisconnectLogic()
hub.sendShortDataReq()
wait_for_sent(RECONNECT)
settled()
expect({ #sent(SHORT_DATA) - before, Hall.AccountUtil.PlayerChips }, { 2, 777000 })

refuse "gate"
cut "gate"
steps.dialog "connection was lost"
accept "gate"
tap "OperaPopUp/Confirm"
wait_for_sent(RECONNECT)
settled()

reply_next(RECONNECT, "MSGID_RECONNECT_RES", { stFLCSReconnectRes = { iResultId = 10001 } })
cut "gate"
wait_for_sent(RECONNECT)
steps.dialog "could not be resumed"
tap "OperaPopUp/Confirm"
wait_for_sent(RECONNECT)
settled()

drop_next "MSGID_LOGINLOGIC_REQ"
drop_next(RECONNECT)
cut "gate"
wait_for_sent(RECONNECT)
steps.dialog("cannot be reached", 6)
tap "OperaPopUp/Confirm"
wait_for_sent(RECONNECT)
steps.dialog("could not be loaded", 2)
tap "OperaPopUp/Confirm"
settled()

drop_next("MSGID_PING", 5)
wait_for_sent(RECONNECT, 20)
settled()

sandbox.account { chips = 888000 }
background(299)
settled()
expect(Hall.AccountUtil.PlayerChips, 888000, "chips after a short absence")

-- Any server will do for a game's: here the login server, which ignores what it does not know.
local function queue_game_request()
  refuse "login"
  Hall.GlobalVariable.gameIP, Hall.GlobalVariable.gamePort = "127.0.0.1", Hall.GlobalVariable.loginPort
  Hall.PublicCommand.StartListenerGameNetWork()
  core.mGameConManager:SendMsg(2027, nil)
  steps.toast "cannot be reached"
  accept "login"
end
local function game_requests_on_connecting()
  hub.ConnectGame()
  wait(0.5)
  hub.DisconnectGame()
  return #sent(2027)
end
queue_game_request()
expect(game_requests_on_connecting(), 1)
queue_game_request()
Hall.AppFacade.SendNotification("fightendEvent")
expect(game_requests_on_connecting(), 1, "requests after leaving the game")

-- In a game the gate is tried again and again without a word, and only a lost game connection asks the player.
Hall.GlobalVariable.CurrentScene = "Game_Baccarat"
refuse "gate"
cut "gate"
wait(12)
expect(shown "OperaPopUp", false)
accept "gate"
wait_for_sent(RECONNECT, 8)
Hall.PublicCommand.StartListenerGameNetWork()
hub.ConnectGame()
wait(0.2)
refuse "login"
cut "login"
steps.dialog "connection to the game"
accept "login"
tap "OperaPopUp/Confirm"
wait_until(function() return core.mGameConManager:IsConnected() end, "the game connection")
Hall.AppFacade.SendNotification("fightendEvent")
Hall.GlobalVariable.CurrentScene = "Lobby_Scene"

-- Put out by the server: nobody is signed in again, and nothing waits for the next account.
queue_game_request()
Hall.GlobalVariable.BankWord = "secret"
local gate_logins = #sent "MSGID_LOGINLOGIC_REQ"
push("gate", "MSGID_KICKOUTPLAYER")
expect(core.mGateConManager:IsConnected(), false)
wait_for_login_window()
expect({ #sent "MSGID_LOGINLOGIC_REQ", Hall.GlobalVariable.BankWord }, { gate_logins, "" })
sign_in_with_account()
expect(Hall.AccountUtil.UserID ~= guest, true, "another player")
expect(game_requests_on_connecting(), 1, "requests after the change of account")

-- The second sign-in has not doubled the hub's handlers.
push("gate", "MSGID_ZHIFUBAO_RECHARGE_RES", { iresultId = 10000, sznotifyUrl = "https://example.com/pay" })
local opened = 0
for _, call in ipairs(device_calls()) do opened = opened + (call:find "example.com/pay" and 1 or 0) end
expect(opened, 1)

background(301)
wait_for_login_window()
expect(Hall.AccountUtil.LoginType, "guest")
