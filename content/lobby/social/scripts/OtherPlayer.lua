-- Finds a player by name or id, and gives them the bag's item that the window was opened with.
local LuaWindows = require "Mgr/LuaWindows"

local MEDIATOR = "OtherPlayerMediator"
local SUCCESS = 10000
local TEXTS = { not_found = 10036, given = 905020, facts = 905021, empty = 905022, not_given = 905023 }

local item, receiver

local function part(name) return self.object:FindDescendant(name) end

local function toast(text) Hall.UIManager.ShowAlert(Hall.LanUtil.getValue(text)) end

local function show_receiver(player)
  receiver = player and player.usrid
  part("Nobody").active, part("Found").active = not player, player ~= nil
  if not player then return end
  part("Name"):GetComponent("Label").text = player.nickname
  part("Facts"):GetComponent("Label").text = Hall.LanUtil.getValue(TEXTS.facts, player.level, player.usrid)
  part("Head"):GetComponent("AvatarView"):Show(player.headUrl)
end

local function on_found(player)
  if player and (player.usrid or 0) > 0 then return show_receiver(player) end
  toast(TEXTS.not_found)
end

local function on_given(reply)
  if not reply or (reply.iret ~= SUCCESS and reply.iret ~= 0) then return toast(TEXTS.not_given) end
  toast(TEXTS.given)
  Hall.PublicProxy.GetMyPropertyReq()
  Close()
end

function Show(_, item_id)
  item = math.tointeger(tonumber(item_id))
  show_receiver(nil)
  Hall.AppFacade.RegisterMediator(MEDIATOR, { SEARCH_RESULT = on_found, GIVEGIFT_RESULT = on_given })
end

function OnDestroy() Hall.AppFacade.RemoveMediator(MEDIATOR) end

function Close() LuaWindows.hide "OtherPlayerWindow" end

function Search()
  local who = part("Who"):GetComponent("InputField").text
  show_receiver(nil)
  if who == "" then return toast(TEXTS.empty) end
  Hall.PublicProxy.SearchUserReq(who)
end

function Give()
  if not item then return toast(TEXTS.not_given) end
  Hall.PublicProxy.GetGifReq { usrid = receiver, giftid = item }
end
